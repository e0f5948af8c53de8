/*
 * Hands the engine's registry the component and settings types of the body code in a single call,
 * in groups that run from look and IK through rig, springs, feet, clips and locomotion to animator
 * behaviours and binding helpers. It names types only: no object is created and no state is kept
 * here. Because the types are template arguments, a new one needs its header among the includes as
 * well as its name in a group.
 */
#include "game/body/register.h"

#include "game/body/behaviours/foot_lock_ik_weight.h"
#include "game/body/behaviours/overwrite_look_at_ik_weights.h"
#include "game/body/behaviours/root_motion_behaviours.h"
#include "game/body/behaviours/set_animator_parameter.h"
#include "game/body/behaviours/set_is_kinematic.h"
#include "game/body/binding/cloth_helper.h"
#include "game/body/binding/parent_constraint_helper.h"
#include "game/body/binding/physics_anim_switcher.h"
#include "game/body/binding/skinned_mesh_binder.h"
#include "game/body/clips/animator_match_target.h"
#include "game/body/clips/animator_set_trigger.h"
#include "game/body/clips/bind_object_on_demand.h"
#include "game/body/feet/enable_footstep.h"
#include "game/body/feet/floor_property.h"
#include "game/body/feet/footstep.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/body/locomotion/short_locomotion_move_curve.h"
#include "game/body/rig/sub_bone.h"
#include "game/body/springs/spring_manager.h"

namespace game::body {

void Register(engine::Registry& registry) {
  registry.Add<AdvancedLookAtIK, IKManager>();
  registry.Add<AnimationEventListener, SubBone, SubBoneManager>();
  // The base SpringCollider is not named; the sphere and the capsule bring in its field through
  // Inherit in their own Describe.
  registry.Add<SpringBone, SpringCapsuleCollider, SpringManager, SpringSphereCollider>();
  registry.Add<EnableFootstep, FloorProperty, Footstep>();
  registry.Add<BindObjectOnDemand, CommonTracks::AnimatorMatchTargetTrack,
               CommonTracks::AnimatorSetTriggerTrack>();
  registry.Add<LocomotionSimpleAgent, ShortLocomotionAgent, ShortLocomotionMoveCurve>();
  registry.Add<MoveSettingSO, MoveSettingMatrixSO>();
  registry.Add<AnimatorStateComment, ApplyRootMotion, DisapplyRootMotion, FootLockIKWeight, MoveByRootMotion,
               OverwriteLookAtIKWeights, SetAnimatorParameter, SetIsKinematic>();
  registry.Add<SkinnedMeshBinder, ParentConstraintHelper, ClothHelper, PhysicsAnimSwitcher>();
}

}  // namespace game::body

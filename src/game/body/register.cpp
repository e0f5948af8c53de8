#include "game/body/register.h"

#include "game/body/behaviours/foot_lock_ik_weight.h"
#include "game/body/behaviours/overwrite_look_at_ik_weights.h"
#include "game/body/behaviours/root_motion_behaviours.h"
#include "game/body/behaviours/set_animator_parameter.h"
#include "game/body/binding/cloth_helper.h"
#include "game/body/binding/parent_constraint_helper.h"
#include "game/body/binding/physics_anim_switcher.h"
#include "game/body/binding/skinned_mesh_binder.h"
#include "game/body/feet/floor_property.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/rig/sub_bone.h"
#include "game/body/springs/spring_manager.h"

namespace game::body {

void Register(engine::Registry& registry) {
  registry.Add<AdvancedLookAtIK, IKManager>();
  registry.Add<AnimationEventListener, SubBone, SubBoneManager>();
  registry.Add<SpringBone, SpringCapsuleCollider, SpringManager, SpringSphereCollider>();
  registry.Add<FloorProperty>();
  registry.Add<AnimatorStateComment, ApplyRootMotion, DisapplyRootMotion, FootLockIKWeight, MoveByRootMotion,
               OverwriteLookAtIKWeights, SetAnimatorParameter>();
  registry.Add<SkinnedMeshBinder, ParentConstraintHelper, ClothHelper, PhysicsAnimSwitcher>();
}

}  // namespace game::body

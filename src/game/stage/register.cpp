/*
 * Makes the stage's types known to the engine's registry, grouped by the area of the stage that
 * they serve. The types go in as template arguments and no object is passed, which is why the
 * header of each area is included above. Components, state machine actions, tracks and data tables
 * all go through the same call.
 */
#include "game/stage/register.h"

#include "engine/scene/registry.h"
#include "game/stage/battle/battle_actions.h"
#include "game/stage/battle/battle_clips.h"
#include "game/stage/battle/phantom_manager.h"
#include "game/stage/beams/light_projector_manager.h"
#include "game/stage/beams/light_reflector.h"
#include "game/stage/beams/light_reflector_rotate.h"
#include "game/stage/beams/prism.h"
#include "game/stage/beams/reflected_light_particle.h"
#include "game/stage/beams/render_projector_object.h"
#include "game/stage/effects/distortion_fade_controller.h"
#include "game/stage/effects/effect_actions.h"
#include "game/stage/effects/effect_clips.h"
#include "game/stage/effects/view_controllers.h"
#include "game/stage/gimmick_root.h"
#include "game/stage/mirrors/mirror_actions.h"
#include "game/stage/mirrors/mirror_became_visible.h"
#include "game/stage/mirrors/mirror_manager.h"
#include "game/stage/mirrors/reset_mesh_bounds_for_mirror.h"
#include "game/stage/props/attach_portable_object.h"
#include "game/stage/props/control_ribbon.h"
#include "game/stage/props/execute_mesh_replacer.h"
#include "game/stage/rails/change_train_speed.h"
#include "game/stage/rails/rail.h"
#include "game/stage/rails/rail_actions.h"
#include "game/stage/rails/switch_points.h"
#include "game/stage/ropes/play_se_by_rope_swing.h"
#include "game/stage/ropes/rope_actions.h"
#include "game/stage/ropes/rope_cut_offset.h"
#include "game/stage/ropes/rope_highlighter.h"
#include "game/stage/ropes/rope_transform_recorder.h"
#include "game/stage/utilities/billboard.h"
#include "game/stage/utilities/hanging_ceiling_controller.h"
#include "game/stage/utilities/object_switcher.h"
#include "game/stage/utilities/patch_transform_values.h"
#include "game/stage/utilities/self_destroyers.h"
#include "game/stage/utilities/transform_ties.h"

namespace game::stage {

// A new stage type needs its header above and a place in one of these groups. The split into
// several calls follows the areas, and one call takes as many types as are listed.
void Register(engine::Registry& registry) {
  registry.Add<GimmickRoot>();
  registry.Add<ReflectedLight, LightReflector, Prism, LightReflectorRotate>();
  registry
      .Add<ReflectedLightParticle, ReflectedLightProjector, LightProjectorManager, RenderProjectorObject>();

  registry.Add<MirrorManager, MirrorBecameVisible, ResetMeshBoundsForMirror, ResetMeshBoundsForWindowsMR>();
  registry.Add<ResetMeshBoundsForMirrorAction, EnableMirrorEffect>();

  registry
      .Add<SpotFogController, VignetteController, SetFogParameter, DarkStandlight, DontChangeCastShadow>();
  registry.Add<DistortionFadeController, AlphaThresholdController, TextureChanger,
               SetElapsedTimeToMaterialProperty>();
  registry.Add<EnableVignetteEffect, EnableDepthTexture>();
  registry.Add<CommonTracks::EnableSpotFogPlayableTrack, CommonTracks::EnableDepthTexturePlayableTrack,
               CommonTracks::ChangeDarkStandlightValuesTrack, ChangeProjectorTextureTrack>();

  // SwitchPoint, the shared base of the two branch types, is abstract and cannot be created, so
  // only the concrete pieces are named. RailPath and Train belong with them, as a Train asks a
  // RailPath for its points and the path walks the pieces.
  registry.Add<Rail, BranchRail, MultiBranchRail, RailPath, Train>();
  // The two actions find a BranchRail or a MultiBranchRail on an object, so they are of use only
  // together with the pieces above.
  registry.Add<SwitchBranchRail, SetMultiBranchRail, CommonTracks::ChangeTrainSpeedTrack>();

  // RopeCutOffsetCurveSO is the table that GetRopeCutOffsetValue, two calls below, reads. Its rows
  // are plain structs that describe their own fields, and they are not named here.
  registry.Add<Rope2DGenerator, RopeTransformSO, RopeTransformRecorder, RopeCutOffsetCurveSO>();
  // RopeHighlighter gathers the HighlightRopeNode components beneath it when it starts, and the
  // nodes send their requests back through it, so the two work as a pair. PlaySEByRopeSwing stands
  // apart and watches two nodes of its own.
  registry.Add<RopeHighlighter, HighlightRopeNode, PlaySEByRopeSwing>();
  registry.Add<GetRopeCutOffsetValue, StopRopeHighlight, ActivateRopeBoard, BeltConveyor2DAction,
               JointChangeConnectedBody>();

  registry.Add<RibbonController, CommonTracks::ControlRibbonTrack>();
  registry.Add<AttachPortableObject, CommonTracks::AttachPortableObjectPlayableTrack>();
  registry.Add<MeshReplacer, ExecuteMeshReplacerAction, CommonTracks::ExecuteMeshReplacerTrack>();

  registry
      .Add<CopyTransform, LockToTransform, FitTransform, PatchTransformValues, Billboard, ObjectSwitcher>();
  registry.Add<SelfDestroyInNSeconds, ParticleSystemAutoDestroyer, HangingCeilingController>();

  registry.Add<Phantom, PhantomBattle_ActionController, PhantomBattleManager, PhantomManager>();
  registry.Add<PausePhantomBattle, PhantomBattleCheckStateTiming, PhantomBattleMoveToLocator,
               PhantomBattleSetSuccess, PhantomBattleStartEvent>();
  registry.Add<PhantomBattleTracks::PhantomBattleActionStopTrack, PhantomBattleTracks::PhantomBattleMoveTrack,
               PhantomBattleTracks::PhantomBattleSyncTransformTrack,
               PhantomBattleTracks::PhantomBattleTurnTrack>();
}

}  // namespace game::stage

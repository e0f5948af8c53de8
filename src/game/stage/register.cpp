#include "game/stage/register.h"

#include "engine/scene/registry.h"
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
#include "game/stage/mirrors/mirror_actions.h"
#include "game/stage/mirrors/mirror_became_visible.h"
#include "game/stage/mirrors/mirror_manager.h"
#include "game/stage/mirrors/reset_mesh_bounds_for_mirror.h"

namespace game::stage {

void Register(engine::Registry& registry) {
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
}

}  // namespace game::stage

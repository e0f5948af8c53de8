/*
 * Enters the types of the frame folder in the engine's registry, in groups, once the layers have
 * been declared. Nothing is switched on by this alone: Initializer, for one, silences the log in
 * its create hook and not here. Interfaces such as GameFlow and PlayerLink do not appear, since
 * Registered keeps their live implementation in a slot of its own.
 */
#include "game/frame/register.h"

#include "game/frame/asset_bundle_loader.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/captions/caption_text.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/framework.h"
#include "game/frame/initializer.h"
#include "game/frame/layers.h"
#include "game/frame/pools/child_prefab.h"
#include "game/frame/pools/object_container.h"
#include "game/frame/pools/pool_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/scenes/scene_base.h"
#include "game/frame/scenes/scene_controller.h"
#include "game/frame/sound/group_state.h"
#include "game/frame/sound/play_se_action.h"
#include "game/frame/sound/surround_env_sound.h"
#include "game/frame/trophies/trophy_manager.h"
#include "game/frame/util/editor_aids.h"
#include "game/frame/util/portable_object.h"
#include "game/frame/util/rigidbody_helper.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/view/cast_shadow_light_additional_data.h"
#include "game/frame/view/default_game_renderer_setup.h"
#include "game/frame/view/depth_texture_controller.h"
#include "game/frame/view/probe_anchor_offset_controller.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/view/screen_fade_scripting.h"
#include "game/frame/view/shader_properties.h"
#include "game/frame/voice/trigger_and_voice_setting_so.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/controller_haptics.h"
#include "game/frame/vr/other_platforms.h"
#include "game/frame/vr/vr_controller.h"

namespace game::frame {

void Register(engine::Registry& registry) {
  // Comes before the first Add, so the layer names exist by the time a type is registered.
  DeclareLayers();

  registry.Add<Framework>();
  registry
      .Add<CameraRig, QVAdditionalCameraData, ScreenFade, DepthTextureController, DefaultGameRendererSetup>();
  registry.Add<CastShadowLightAdditionalData, ProbeAnchorOffsetController, ShaderPropertiesObject>();
  registry.Add<ScreenFadeAction, CommonTracks::PlayableScreenFadeTrack>();
  // ObjectPool has fields to describe but is no component. PoolManager holds its pools by value,
  // so only the manager is listed.
  registry.Add<AssetBundleLoader, PoolManager, ObjectContainer, ChildPrefab>();
  registry.Add<Initializer, SceneController, BootScene, SaveDataManager>();
  registry.Add<CaptionManager, CaptionSO, CaptionText, TrophyManager, TrophySettingSO>();
  registry.Add<SkeletonRoot, MeshRoot>();
  // VRManager has no header of its own name above and comes in through another one, as
  // SoundManager does further down. Dropping an include can therefore cost more types than the one
  // it is named after.
  registry.Add<VRManager, VRController, Calibration, ControllerHaptics>();
  registry.Add<PlatformLevelOfDetail, TrackedPS4Devices, WinMRController, VRPostReprojection>();
  registry.Add<GizmoPathDrawer, PlayableDirectorControlPanel, BGTool>();
  registry.Add<RigidbodyHelper, PortableObject>();
  registry.Add<SoundManager, SoundResourceSO, GlobalGroupId, GroupState, SoundAgent, SurroundEnvSound>();
  registry.Add<PlaySEEvent, PlaySEAction, VoicePlayListSO, VoicePlayListPlayer, TriggerAndVoiceSettingSO>();
}

}  // namespace game::frame

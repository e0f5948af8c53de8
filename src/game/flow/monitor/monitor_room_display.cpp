/*
 * Changes what one screen shows by handing property blocks to its renderer. Video, picture and
 * noise have a block each, which is kept and reused between calls. The public changes call
 * Initialize first, so they work whether or not OnStart has run.
 */
#include "game/flow/monitor/monitor_room_display.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {
namespace {

constexpr engine::PropertyId MainTex = "_MainTex";
constexpr engine::PropertyId DistortionMode = "_DistortionMode";
constexpr engine::PropertyId MainTexBlend = "_MainTexBlend";
constexpr engine::PropertyId MainTexBlendBright = "_MainTexBlend_Bright";

constexpr float NoiseBrightness = 0.05f;

}  // namespace

void MonitorRoomDisplay::Describe(engine::Fields<MonitorRoomDisplay>& fields) {
  fields.Add("_MonitorRoom", &MonitorRoomDisplay::MonitorRoom_).Required();
  fields.Add("_Renderer", &MonitorRoomDisplay::Renderer_);
  fields.Add("_MeshFilter", &MonitorRoomDisplay::MeshFilter_).Note("for the multi-monitor demo");
}

void MonitorRoomDisplay::OnCreate() {
  if (Renderer_) return;
  Log::Warning("Rendererは事前設定を推奨します");
  Renderer_ = Owner().GetComponent<engine::Renderer>();
}

void MonitorRoomDisplay::OnDestroy() {
  if (Renderer_) Renderer_->ClearPropertyBlock();
}

void MonitorRoomDisplay::Initialize() {
  // The flag is set even if no room or player is found, so this is not tried again. ChangeVideo
  // sets the texture itself and does not depend on it.
  if (std::exchange(IsInitialized_, true)) return;
  const Ref<AdvancedVideoPlayer> player = MonitorRoom_ ? MonitorRoom_->DefaultVideoPlayer() : nullptr;
  if (player) VideoPropertyBlock_.SetTexture(MainTex, player->GetTexture());
}

void MonitorRoomDisplay::ChangeDefault() {
  Initialize();
  if (Renderer_) Renderer_->ClearPropertyBlock();
}

void MonitorRoomDisplay::ChangeVideo(std::string_view video_player_id) {
  Initialize();
  if (!MonitorRoom_) return;
  const Ref<AdvancedVideoPlayer> player = video_player_id.empty()
                                              ? MonitorRoom_->DefaultVideoPlayer()
                                              : MonitorRoom_->GetVideoPlayer(video_player_id);
  // Returns before Show, so the screen keeps what it had.
  if (!player) return Log::Warning("{0}：VideoPlayer[{1}]が見つかりません", Name(), video_player_id);
  VideoPropertyBlock_.SetTexture(MainTex, player->GetTexture());
  Show(VideoPropertyBlock_);
}

void MonitorRoomDisplay::ChangePicture(std::shared_ptr<const engine::Texture> texture,
                                       const ShaderProperties* shader_props) {
  Initialize();
  // The block is reused; without this, properties from the previous picture's `shader_props` would
  // carry over.
  PicturePropertyBlock_.Clear();
  if (shader_props) shader_props->ApplyTo(PicturePropertyBlock_);
  // Set after ApplyTo, so that this texture and the zero below win over the same properties in
  // `shader_props`.
  PicturePropertyBlock_.SetTexture(MainTex, std::move(texture));
  PicturePropertyBlock_.SetFloat(DistortionMode, 0);
  Show(PicturePropertyBlock_);
}

void MonitorRoomDisplay::Noise(bool is_noise_enable) {
  Initialize();
  // Both values are written each time because the block remembers the last call: noise gives 0 and
  // 0.05, the live view 1 and 1.
  NoisePropertyBlock_.SetFloat(MainTexBlend, is_noise_enable ? 0 : 1);
  NoisePropertyBlock_.SetFloat(MainTexBlendBright, is_noise_enable ? NoiseBrightness : 1);
  Show(NoisePropertyBlock_);
}

void MonitorRoomDisplay::Show(const engine::PropertyBlock& block) {
  if (Renderer_) Renderer_->SetPropertyBlock(block);
}

}  // namespace game

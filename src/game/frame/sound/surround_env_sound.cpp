/*
 * Plays one looping ambience at a time, either as a single 2D sound held by a handle or as four 3D
 * sounds held by agents. Play stops what is running, tries the layouts in turn and records whether
 * one started. Stop tells the layouts apart by the handle, which is set only for the single sound.
 * Meanwhile the late update moves the owner along with the player's camera rig.
 */
#include "game/frame/sound/surround_env_sound.h"

#include "game/frame/player_link.h"
#include "game/frame/vr/platform_utils.h"

namespace game {

void SurroundEnvSound::Param::Describe(engine::Fields<Param>& fields) {
  fields.Add("AmbisonicsSoundId", &Param::AmbisonicsSoundId);
  fields.Add("Sr4ChLSoundId", &Param::Sr4ChLSoundId);
  fields.Add("Sr4ChLSSoundId", &Param::Sr4ChLSSoundId);
  fields.Add("Sr4ChRSoundId", &Param::Sr4ChRSoundId);
  fields.Add("Sr4ChRSSoundId", &Param::Sr4ChRSSoundId);
}

bool SurroundEnvSound::Param::IsValid4Ch() const {
  return !Sr4ChLSoundId.empty() && !Sr4ChLSSoundId.empty() && !Sr4ChRSoundId.empty() &&
         !Sr4ChRSSoundId.empty();
}

void SurroundEnvSound::Describe(engine::Fields<SurroundEnvSound>& fields) {
  fields.Add("_LeftBackAgent", &SurroundEnvSound::LeftBackAgent_).Required();
  fields.Add("_RightBackAgent", &SurroundEnvSound::RightBackAgent_).Required();
  fields.Add("_LeftFrontAgent", &SurroundEnvSound::LeftFrontAgent_).Required();
  fields.Add("_RightFrontAgent", &SurroundEnvSound::RightFrontAgent_).Required();
}

void SurroundEnvSound::Play(const Param& param, float volume, float fade_time) {
  if (IsPlaying_) {
    Log::Info("再生中のサラウンド環境音を止めます");
    Stop(0);
  }
  // The four sounds are tried first, and only on the console; the single sound serves everywhere
  // else and also when the four cannot all start.
  IsPlaying_ =
      (PlatformUtils::IsPS4() && Play4Ch(param, volume, fade_time)) || PlayAmbisonics(param, fade_time);
  if (!IsPlaying_) Log::Warning("サラウンド環境音が再生出来ませんでした");
}

void SurroundEnvSound::Stop(float fade_time) {
  // No handle means that the agents are the ones to stop. Play4Ch relies on this when it gives up
  // half way, before IsPlaying_ is set.
  if (!AmbisonicsHandle_) {
    for (const Ref<SoundAgent>& agent :
         {LeftBackAgent_, RightBackAgent_, LeftFrontAgent_, RightFrontAgent_}) {
      if (agent) agent->Stop(fade_time);
    }
  } else if (SoundManager::IsExists()) {
    SoundManager::Instance()->Stop(AmbisonicsHandle_, fade_time);
  }
  AmbisonicsHandle_ = nullptr;
  IsPlaying_ = false;
}

void SurroundEnvSound::OnLateUpdate() {
  const auto player = PlayerLink::Find();
  // Without a player or an anchor the owner stays where it was.
  if (const Ref<Object> anchor = player ? player->CameraRigAnchor() : nullptr) {
    Owner().SetPositionAndRotation(anchor->Position(), anchor->Rotation());
  }
}

bool SurroundEnvSound::Play4Ch(const Param& param, float volume, float fade_time) {
  if (!param.IsValid4Ch()) return false;
  const auto start = [&](const Ref<SoundAgent>& agent, const std::string& id) {
    // Each of the four plays at 0.6 of the requested volume, so 0.5 becomes 0.3. A missing agent
    // counts as a failed start.
    return agent && agent->Play3D(id, volume * 0.6f, true, fade_time);
  };
  const bool has_started =
      start(LeftBackAgent_, param.Sr4ChLSSoundId) && start(RightBackAgent_, param.Sr4ChRSSoundId) &&
      start(LeftFrontAgent_, param.Sr4ChLSoundId) && start(RightFrontAgent_, param.Sr4ChRSoundId);
  // The chain breaks off at the first failure, so agents before it may be sounding already. They
  // are silenced before Play falls back to the single sound.
  if (!has_started) Stop(0);
  return has_started;
}

bool SurroundEnvSound::PlayAmbisonics(const Param& param, float fade_time) {
  if (!param.IsValidAmbisonics() || !SoundManager::IsExists()) return false;
  AmbisonicsHandle_ = SoundManager::Instance()->PlayDelayed2D(param.AmbisonicsSoundId, 0, 1, true, fade_time);
  return static_cast<bool>(AmbisonicsHandle_);
}

}  // namespace game

/*
 * These actions start and stop sounds on a sound agent. Playing checks the agent and the id,
 * resolves the id to the sound to play, and passes it on with volume, loop flag and fade time. A
 * missing agent or an empty id leaves a warning that names the object and state, and nothing is
 * played or stopped.
 */
#include "game/scripting/actions/sound_agent_actions.h"

#include "game/frame/sound/global_group_id.h"

namespace game {

void SoundAgentPlay::Describe(engine::Fields<SoundAgentPlay>& fields) {
  fields.Add("SourceSoundAgent", &SoundAgentPlay::SourceSoundAgent_);
  fields.Add("PlaySeId", &SoundAgentPlay::PlaySeId_);
  fields.Add("IsLoop", &SoundAgentPlay::IsLoop_);
  fields.Add("Volume", &SoundAgentPlay::Volume_);
  fields.Add("FadeTime", &SoundAgentPlay::FadeTime_);
}

void SoundAgentPlay::Act() {
  if (!SourceSoundAgent_) {
    return Log::Warning("SoundAgentPlayのエージェントが設定されていません(SceneObject={0} State={1})",
                        OwnerName(), StateName());
  }
  if (PlaySeId_.Value().empty()) {
    return Log::Warning("SoundAgentPlayのID指定が不正です(SceneObject={0} State={1})", OwnerName(),
                        StateName());
  }
  // Resolved only after both checks, so a rejected call never asks for an id.
  const std::string id = GlobalGroupId::Resolve(PlaySeId_.Value());
  const float volume = Volume_.ValueOr(1);
  // A volume out of range is reported but does not prevent the sound: 1.5 plays at 1 and -0.2 at
  // 0, through the clamp below.
  if (volume > 1 || volume < 0)
    Log::Warning("SoundAgentPlayの音量が1以上に設定されています。Volume={0}", volume);
  SourceSoundAgent_->Play3D(id, engine::Clamp01(volume), IsLoop_.Value(), FadeTime_.Value());
}

void SoundAgentStop::Describe(engine::Fields<SoundAgentStop>& fields) {
  fields.Add("SourceSoundAgent", &SoundAgentStop::SourceSoundAgent_);
  fields.Add("FadeTime", &SoundAgentStop::FadeTime_);
}

void SoundAgentStop::Act() {
  if (SourceSoundAgent_) return SourceSoundAgent_->Stop(FadeTime_.Value());
  Log::Warning("SoundAgentStopのエージェントが設定されていません(SceneObject={0} State={1})", OwnerName(),
               StateName());
}

}  // namespace game

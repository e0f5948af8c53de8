/*
 * Starts sound effects when a clip plays and, where its fields ask for it, stops them when the
 * clip pauses or the graph stops. One behaviour holds its own sound in SEGeneral_, while the other
 * uses an agent it is given. Both resolve their ID anew at each play that gets that far.
 */
#include "game/scripting/sound/effect_clips.h"

#include "game/frame/sound/global_group_id.h"

namespace game {

void PlaySEPlayable::Describe(engine::Fields<PlaySEPlayable>& fields) {
  fields.Add("_ID", &PlaySEPlayable::ID);
  fields.Add("_Locator", &PlaySEPlayable::Locator);
  fields.Add("_Volume", &PlaySEPlayable::Volume);
  fields.Add("_Loop", &PlaySEPlayable::Loop);
  fields.Add("_StopOnClipEnd", &PlaySEPlayable::StopOnClipEnd);
  fields.Add("_IDVariableName", &PlaySEPlayable::IDVariableName);
  fields.Add("_FadeInTime", &PlaySEPlayable::FadeInTime);
  fields.Add("_FadeOutTime", &PlaySEPlayable::FadeOutTime);
}

void PlaySEPlayableBehaviour::OnPlay() {
  if (Variables_) {
    // The variable takes the place of the ID field altogether, which is no fallback here. An empty
    // result ends the play before a group is resolved.
    ID = Variables_->GetText(IDVariableName).value_or("");
    if (ID.empty()) return;
  }
  // A replay replaces the handle of the play before, so StopSound reaches only the latest sound.
  SEGeneral_.emplace().Play(GlobalGroupId::Resolve(ID), Locator.Get(), Volume, Loop, FadeInTime);
}

void PlaySEPlayableBehaviour::OnPause() {
  if (HasStarted()) StopSound();
}

void PlaySEPlayableBehaviour::StopSound() {
  if (!StopOnClipEnd || !SEGeneral_) return;
  SEGeneral_->Stop(FadeOutTime);
  // Clearing the handle makes a second call do nothing, as when a graph stop follows a pause.
  SEGeneral_.reset();
}

void PlaySoundAgentPlayable::Describe(engine::Fields<PlaySoundAgentPlayable>& fields) {
  fields.Add("_ID", &PlaySoundAgentPlayable::ID);
  fields.Add("_SourceSoundAgent", &PlaySoundAgentPlayable::SourceSoundAgent);
  fields.Add("_Volume", &PlaySoundAgentPlayable::Volume);
  fields.Add("_Loop", &PlaySoundAgentPlayable::Loop);
  fields.Add("_StopOnClipEnd", &PlaySoundAgentPlayable::StopOnClipEnd);
  fields.Add("_FadeOutTime", &PlaySoundAgentPlayable::FadeOutTime);
}

void PlaySoundAgentBehaviour::OnPlay() {
  // The shared round moves on even when there is no agent.
  const std::string id = GlobalGroupId::Resolve(ID);
  if (SourceSoundAgent) SourceSoundAgent->Play3D(id, Volume, Loop);
}

void PlaySoundAgentBehaviour::OnPause() {
  if (HasStarted()) StopAgent();
}

void PlaySoundAgentBehaviour::StopAgent() {
  // A loop is stopped even with StopOnClipEnd off, since it wouldn't end by itself.
  if ((Loop || StopOnClipEnd) && SourceSoundAgent) SourceSoundAgent->Stop(FadeOutTime);
}

}  // namespace game

/*
 * Starts and fades the background music from timeline clips, in both cases through GameFlow.
 * Without a GameFlow a play does nothing, and a stop clip may still act later.
 */
#include "game/scripting/sound/bgm_clips.h"

#include "game/frame/game_flow.h"
#include "game/frame/sound/sound_manager.h"

namespace game {

void PlayBGMPlayable::Describe(engine::Fields<PlayBGMPlayable>& fields) {
  fields.Add("_ID", &PlayBGMPlayable::ID);
  fields.Add("_IDVariableName", &PlayBGMPlayable::IDVariableName);
  fields.Add("_Volume", &PlayBGMPlayable::Volume);
  fields.Add("_Loop", &PlayBGMPlayable::Loop);
}

void PlayBGMPlayableBehaviour::OnPlay() {
  const auto flow = GameFlow::Find();
  if (!flow) return;
  if (Variables_) {
    const auto text = Variables_->GetText(IDVariableName);
    if (!text)
      Log::Warning("FSM変数から{0}が見つかりません。SceneObject={1}", IDVariableName, Owner().Name());
    // Overwrites the clip's own ID. If one play finds the text "b" and the next finds none, the
    // next plays "b" again.
    ID = text.value_or(ID);
  }
  flow->PlayBGM(ID, Volume, Loop, NoFadeIn);
}

void StopBGMPlayable::Describe(engine::Fields<StopBGMPlayable>& fields) {
  fields.Add("_FadeOutTime", &StopBGMPlayable::FadeOutTime);
}

void StopBGMPlayableBehaviour::OnPlay() {
  const auto flow = GameFlow::Find();
  if (IsStopped_ || !flow) return;
  flow->StopBGM(FadeOutTime);
  IsStopped_ = true;
}

}  // namespace game

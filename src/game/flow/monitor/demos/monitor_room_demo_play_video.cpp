/*
 * Wraps VideoDemo's playback with optional ambience and an optional sound id for the timeline.
 * Both are set up before StartDemo, so the ambience already starts while the movies load.
 * OnFinished takes them back, and the SetupDemo and FinishDemo hooks let a subclass change the
 * room around this.
 */
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"

#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {

void MonitorRoomDemoPlayVideo::Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) {
  const auto* const param = dynamic_cast<const Param*>(param_base);
  if (!param) return End();
  SetupDemo(monitor_room);
  if (param->PlayEnvLoopSE) StartAmbience("EnvSoundLoop", EnvSoundFadeInTime);
  if (param->SoundIdVariable) HandOverSoundId(*param->SoundIdVariable);
  StartDemo(*param, monitor_room);
}

// A variable that is not a string, or is empty, is ignored.
void MonitorRoomDemoPlayVideo::HandOverSoundId(const engine::FsmVariable& variable) {
  const std::string* const sound_id = variable.As<std::string>();
  if (!sound_id || sound_id->empty() || !Director()) return;
  // A table on the demo's own object comes first; failing that, the one on the timeline's object
  // is used, or added there.
  SoundIdTable_ = Owner().GetComponent<FsmToTimelineVariables>();
  if (!SoundIdTable_) SoundIdTable_ = VariablesOn(Director()->Owner());
  SoundIdTable_->AddVariable(variable);
  SoundIdName_ = variable.Name;
}

void MonitorRoomDemoPlayVideo::OnFinished() {
  // The player is stopped and released first, so FinishDemo can change its texture afterwards.
  VideoDemo::OnFinished();
  StopAmbience(EnvSoundFadeOutTime);
  if (const auto table = std::exchange(SoundIdTable_, nullptr)) table->RemoveVariable(SoundIdName_);
  FinishDemo();
}

}  // namespace game

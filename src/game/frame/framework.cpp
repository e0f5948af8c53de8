#include "game/frame/framework.h"

namespace game {

void Framework::OnCreate() {
  SingletonComponent::OnCreate();
  engine::World::Current().KeepAcrossLoads(Owner());
}

void Framework::OnUpdate() {
  if (IsProgressTimerActive_ && PauseStackCount_ == 0) ProgressTimer_ += Time::Delta();
}

void Framework::SetPause(bool is_pause) {
  Log::Info("SetPause({0}) : CurrentStack={1}", is_pause, PauseStackCount_);
  if (is_pause) {
    if (++PauseStackCount_ > 2) Log::Info("Pause count check {0}", PauseStackCount_);
    if (PauseStackCount_ != 1 || IsPause()) return;
  } else {
    if (PauseStackCount_ > 0) --PauseStackCount_;
    if (PauseStackCount_ != 0 || !IsPause()) return;
  }
  Time::SetScale(is_pause ? 0 : 1);
  OnPauseEvent_(is_pause);
}

}  // namespace game

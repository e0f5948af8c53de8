#pragma once

#include "game/frame/singleton_component.h"

namespace game {

/// The service that lives for the whole run. It owns the game's one pause switch and the play-time counter.
class Framework : public SingletonComponent<Framework> {
 public:
  using PauseCallback = engine::Callback<bool>;

  /// Pushes (true) or pops (false) one pause request. The game stands while any is pushed.
  void SetPause(bool is_pause);
  /// Follows the time scale, not the stack.
  bool IsPause() const { return Time::Scale() <= 0; }
  void ListenPauseCallback(PauseCallback callback) { OnPauseEvent_.Add(std::move(callback)); }
  void RemovePauseCallback(const PauseCallback& callback) { OnPauseEvent_.Remove(callback); }

  /// Seconds of play since the last reset.
  float ProgressTimer() const { return ProgressTimer_; }
  void SetProgressTimer(float seconds) { ProgressTimer_ = seconds; }
  void ProgressTimerReset() { ProgressTimer_ = 0; }
  void ProgressTimerSetActive(bool value) { IsProgressTimerActive_ = value; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  int32_t PauseStackCount_ = 0;
  engine::Signal<bool> OnPauseEvent_;
  float ProgressTimer_ = 0;
  bool IsProgressTimerActive_ = false;
};

}  // namespace game

#pragma once

#include "game/frame/singleton_component.h"

namespace game {

class Calibration;
class VRManager;

/// The service that lives for the whole run, with the others on its object. It starts them up, and owns the
/// game's one pause switch and the play-time counter.
class Framework : public SingletonComponent<Framework> {
 public:
  using PauseCallback = engine::Callback<bool>;

  static void Describe(engine::Fields<Framework>& fields);

  /// True once the saved language and volumes are applied and the headset is up. There is no time-out.
  bool IsInitialized() const;
  Ref<Calibration> GetCalibration() const { return Calibration_; }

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
  void OnStart() override { Run(CoStartUp()); }
  void OnUpdate() override;

  engine::Sequence CoStartUp();

  Ref<VRManager> VRManager_;
  Ref<Calibration> Calibration_;
  bool FrameworkInitialized_ = false;
  int32_t PauseStackCount_ = 0;
  engine::Signal<bool> OnPauseEvent_;
  float ProgressTimer_ = 0;
  bool IsProgressTimerActive_ = false;
};

}  // namespace game

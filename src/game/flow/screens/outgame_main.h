#pragma once

#include <array>

#include "engine/fsm/level_fsm.h"
#include "game/frame/prelude.h"

namespace game {

struct UserData;

/// Shows one out-of-game screen at a time, and tells the scene's state machine when the next step is due.
class OutgameMain : public engine::Component {
 public:
  enum class Screen { Logo, Language, Calibration, Title, StartGame, Instructions, Options };
  static constexpr size_t ScreenCount = 7;

  static void Describe(engine::Fields<OutgameMain>& fields);

  Screen CurrentScreen() const { return CurrentScreen_; }
  /// Set from a step's request until the next screen is shown; further requests are refused meanwhile.
  bool IsBusy() const { return IsBusy_; }
  void SetIsBusy(bool is_busy) { IsBusy_ = is_busy; }

  void ShowScreen(Screen screen);
  /// Sends "INTRO" once the player has finished the calibration.
  void DisplayCalibration();
  void GoToTitle();
  /// Sends "CONTINUE" or "NEWGAME" for the slot that has just become current.
  void StartIngame(const UserData& user_data);

  // Development handlers, without function in this build.
  void GoToLogo() {}
  void DebugClearAllTrophies() {}
  void ExportSaveData() {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Sequence CoDisplayCalibration();

  Ref<engine::LevelFsm> FSM_;
  std::array<Ref<Object>, ScreenCount> Screens_;
  bool IsBusy_ = false;
  Screen CurrentScreen_ = Screen::Logo;
  float LogoToNextScreenTimeout_ = 5;  // seconds
  float LogoToNextScreenTimer_ = 0;
  engine::SequenceHandle CalibrationRequest_;
};

}  // namespace game

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "openxr/stand_in/link.h"
#include "support/folders.h"

namespace test {

/// The game's own program, running with a data folder of its own. In the stand-in it takes turns with the
/// test, one for each frame of its world, so nothing depends on how fast the machine is.
class GameProcess {
 public:
  explicit GameProcess(stand_in::Link& runtime);
  GameProcess(const GameProcess&) = delete;
  ~GameProcess();

  /// These throw, with what the game has printed, when it ends or hangs first.
  void Step(int frames = 1);
  void StepUntil(std::string_view what, const std::function<bool()>& condition, int most_frames = 720);
  /// For a game that is not in the headset.
  void AwaitOutput(std::string_view text) const;

  /// As by closing its window.
  void AskToQuit() const;
  /// Lets it run to its end. A death by a signal is answered as a negative number.
  int AwaitExitCode();

  /// Both of its streams.
  std::string Output() const;
  std::filesystem::path SaveFolder() const { return Folder_.Path() / "lirra"; }

 private:
  /// Lets the game go on to its next frame. False when it has ended.
  bool TakeTurn();
  [[noreturn]] void Fail(std::string_view what) const;

  TemporaryFolder Folder_;
  pid_t Id_ = 0;  ///< Until it has ended.
  int Turns_ = -1;
  bool HasTurn_ = false;
};

}  // namespace test

#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "support/test_game.h"

namespace test {

/// Looks through the player's eyes, and takes a picture shortly after the words on show or the state of the
/// room's logic have changed, and every few seconds in the monitor room. A picture that is all one tone fails
/// the test.
class Photographer {
 public:
  /// Empties build/shots/<album>/. The pictures are numbered in the order taken, and named after their place.
  explicit Photographer(std::string album);

  /// Call it after every frame.
  void Watch(TestGame& game);

  std::filesystem::path Folder() const;
  int Count() const { return Count_; }
  /// The scenes, the screens of Main, "Calibration" and "MonitorRoom", as far as it has a picture of them.
  const std::set<std::string>& Places() const { return Places_; }

 private:
  void Take(const std::string& place);

  std::string Album_;
  std::string Sight_;
  int LooksAtSight_ = 0;
  std::set<std::string> SightsTaken_;
  std::set<std::string> Places_;
  int Count_ = 0;
};

}  // namespace test

#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// Holds every line of the log for as long as it lives. At its end, each content error or caught error that
/// the test has not taken fails the test.
class CapturedLog {
 public:
  struct Line {
    engine::LogType Type;
    std::string Text;
  };

  CapturedLog();
  ~CapturedLog();

  /// The number of lines that contain `text`.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }
  /// Removes the lines that contain `text`, and answers their number: how a test says that it expected an
  /// error.
  int Take(std::string_view text);
  std::vector<Line> Lines() const;
  /// The texts of the warnings and of everything worse, notices aside.
  std::vector<std::string> Complaints() const;
  /// Forgets all but the errors that fail a test.
  void Clear();

 private:
  mutable std::mutex Mutex_;
  std::vector<Line> Lines_;
};

}  // namespace test

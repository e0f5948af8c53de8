/*
 * Collects what the engine logs during a test, for the test to search, take out or clear. Content
 * and Fault lines that are still there at the end fail the test, so an expected one must be
 * removed with Take.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <set>

namespace test {

using engine::LogType;

CapturedLog::CapturedLog() {
  engine::Log::SetSink([this](LogType type, std::string_view text) {
    // Lines may come from several threads, so each access to the list during the test takes this
    // lock.
    const std::lock_guard lock(Mutex_);
    Lines_.push_back({type, std::string(text)});
  });
}

CapturedLog::~CapturedLog() {
  engine::Log::SetSink(nullptr);
  // The views point into Lines_, which the loop leaves unchanged. A text logged many times is
  // reported once.
  std::set<std::string_view> reported;
  for (const auto& [type, text] : Lines_) {
    const bool is_fatal = type == LogType::Content || type == LogType::Fault;
    if (is_fatal && reported.insert(text).second) ADD_FAILURE() << "unexpected error: " << text;
  }
}

int CapturedLog::Count(std::string_view text) const {
  const std::lock_guard lock(Mutex_);
  return static_cast<int>(std::ranges::count_if(
      Lines_, [text](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

int CapturedLog::Take(std::string_view text) {
  const std::lock_guard lock(Mutex_);
  return static_cast<int>(
      std::erase_if(Lines_, [text](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

std::vector<CapturedLog::Line> CapturedLog::Lines() const {
  const std::lock_guard lock(Mutex_);
  return Lines_;
}

std::vector<std::string> CapturedLog::Complaints() const {
  std::vector<std::string> complaints;
  // Lines() locks and returns a copy. Holding the lock here as well would lock the same mutex
  // twice.
  for (const auto& [type, text] : Lines()) {
    if (type != LogType::Info && type != LogType::Notice) complaints.push_back(text);
  }
  return complaints;
}

void CapturedLog::Clear() {
  const std::lock_guard lock(Mutex_);
  // Content and Fault lines stay, so clearing the log cannot hide them from the destructor.
  std::erase_if(
      Lines_, [](const Line& line) { return line.Type != LogType::Content && line.Type != LogType::Fault; });
}

}  // namespace test

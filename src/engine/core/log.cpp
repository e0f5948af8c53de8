/*
 * Sends each log line to the sink if one is set, otherwise to stderr, with one mutex keeping lines
 * whole and guarding the sink.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace Log {
namespace {

std::mutex Mutex;
Sink CurrentSink;
std::atomic<bool> Enabled = true;
// Lets IsHeard answer without taking the lock.
std::atomic<bool> HasSink = false;

}  // namespace

void SetEnabled(bool enabled) { Enabled = enabled; }

void SetSink(Sink sink) {
  const std::lock_guard lock(Mutex);
  HasSink = sink != nullptr;
  CurrentSink = std::move(sink);
}

bool IsHeard() { return Enabled || HasSink; }

void Write(LogType type, std::string_view text) {
  const std::lock_guard lock(Mutex);
  // The sink runs under the lock, so it must not log or replace itself.
  if (CurrentSink) return CurrentSink(type, text);
  // Relies on the enum's order: types from Notice onwards pass.
  if (!Enabled && type < LogType::Notice) return;
  const bool labelled = type != LogType::Info && type != LogType::Notice && type != LogType::Content;
  const std::string line = labelled ? Format("{0}: {1}\n", type, text) : Format("{0}\n", text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Log

void ContentError(std::string_view where, std::string_view what) {
  Log::Write(LogType::Content, Format("{0}: {1}", where, what));
}

}  // namespace engine

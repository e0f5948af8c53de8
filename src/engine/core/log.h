#pragma once

#include <functional>
#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogType {
  Info,
  Warning,
  Error,
  Exception,
  // These reach stderr even when the game has switched its log off.
  Notice,   ///< Something that the person at the machine should know.
  Content,  ///< A mistake in a content file.
  Fault,    ///< An error that the frame loop caught.
};

/// The log. Safe on any thread.
namespace Log {

using Sink = std::function<void(LogType type, std::string_view text)>;

void SetEnabled(bool enabled);
/// Sends every line, whether or not the log is enabled, to `sink` in place of stderr. Null restores stderr.
void SetSink(Sink sink);
/// False when the game's own lines would go nowhere.
bool IsHeard();
void Write(LogType type, std::string_view text);

// With no arguments the text is taken as it stands.
template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
  if (IsHeard()) Write(LogType::Info, Format(pattern, args...));
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
  if (IsHeard()) Write(LogType::Warning, Format(pattern, args...));
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
  if (IsHeard()) Write(LogType::Error, Format(pattern, args...));
}
template <class... Args>
void Notice(std::string_view pattern, const Args&... args) {
  Write(LogType::Notice, Format(pattern, args...));
}

}  // namespace Log

/// Reports "where: what". `where` is a file, or "file:line".
void ContentError(std::string_view where, std::string_view what);

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace game {

/// A log that an owner hands to a part of itself, and can silence apart from the rest.
class Logger {
 public:
  explicit Logger(bool is_enabled = true) : IsEnabled_(is_enabled) {}

  void SetEnabled(bool is_enabled) { IsEnabled_ = is_enabled; }
  /// Silences what is less grave than `least`.
  void SetFilter(engine::LogType least) { Filter_ = least; }

  template <class... Args>
  void Write(engine::LogType type, std::string_view pattern, const Args&... args) const {
    if (IsEnabled_ && type >= Filter_ && engine::Log::IsHeard())
      engine::Log::Write(type, engine::Format(pattern, args...));
  }

 private:
  bool IsEnabled_;
  engine::LogType Filter_ = engine::LogType::Info;
};

namespace LoggerExtension {

inline void LogError(const Logger& logger, std::string_view message) {
  logger.Write(engine::LogType::Error, message);
}
inline void LogWarning(const Logger& logger, std::string_view message) {
  logger.Write(engine::LogType::Warning, message);
}
inline void LogException(const Logger& logger, std::string_view message) {
  logger.Write(engine::LogType::Exception, message);
}

}  // namespace LoggerExtension
}  // namespace game

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/world.h"

namespace engine {

/// The achievements service, `Global<Achievements>()`. It keeps them in the key/value store and, as a remote
/// service would, carries a request out and answers it in a later frame.
class Achievements : public System {
 public:
  struct Failure {
    int32_t Code;
    std::string Message;
    int32_t HttpStatus = 0;  ///< 0 when no server was involved.
  };

  struct Entry {
    std::string Name;
    bool IsUnlocked;
  };

  struct Answer {
    std::optional<Failure> Error;
    /// Of the achievements that were asked for, those that the service has a record of.
    std::vector<Entry> Entries;
  };

  // Both throw std::invalid_argument for an empty name.
  void GetProgress(std::vector<std::string> names, Callback<const Answer&> on_answer);
  void Unlock(std::string name, Callback<const Answer&> on_answer = nullptr);

 private:
  void OnFrameStart() override;

  std::vector<std::function<void()>> Requests_;
};

}  // namespace engine

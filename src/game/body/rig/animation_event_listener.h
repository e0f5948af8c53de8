#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/frame/prelude.h"

namespace game {

/// Passes the clip events of the animator on its object to callbacks, one for each event name.
class AnimationEventListener : public engine::Component {
 public:
  using Callback = engine::Callback<const std::string&>;

  static void Describe(engine::Fields<AnimationEventListener>& fields);

  /// Replaces the name's earlier callback.
  void AddListener(std::string_view event_name, Callback callback);
  void RemoveListener(std::string_view event_name);
  void OnEvent(const std::string& name);

 private:
  void OnCreate() override;

  std::map<std::string, Callback, std::less<>> Callbacks_;
};

}  // namespace game

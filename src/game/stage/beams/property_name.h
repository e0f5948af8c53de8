#pragma once

#include <string>
#include <string_view>

#include "engine/render/property_id.h"
#include "game/frame/prelude.h"

namespace game {

/// The id of a shader property that content names. An empty name logs `warning`, with the object's name.
inline engine::PropertyId IdOrWarn(const std::string& property, const engine::Component& user,
                                   std::string_view warning) {
  if (property.empty()) Log::Warning(warning, user.Name());
  return property;
}

}  // namespace game

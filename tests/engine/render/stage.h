// What the drawing tests share.
#pragma once

#include "support/pictures.h"
#include "support/test_game.h"

namespace test {

inline constexpr engine::Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
inline constexpr engine::Color Black = engine::Color::Black, White = engine::Color::White;

/// At the origin, looking along +z, on black.
inline constexpr std::string_view PlainCamera = "[{name: Camera, components: [Camera]}]";

inline Picture Snap(std::string_view name) {
  return TakePicture(name, {.Width = 256, .Height = 256, .Samples = 0});
}

}  // namespace test

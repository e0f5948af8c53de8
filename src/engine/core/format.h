// Text that reads the same in every locale.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/names.h"

namespace engine {
namespace detail {

template <class T>
decltype(auto) Shown(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else {
    return (value);
  }
}
inline std::string_view Shown(bool value) { return value ? "True" : "False"; }
inline std::string_view Shown(const std::optional<std::string>& text) {
  return text ? *text : std::string_view();
}
std::string Shown(Vector2 value);
std::string Shown(Vector3 value);
std::string Shown(Vector4 value);
std::string Shown(Quaternion value);
std::string Shown(Color value);

}  // namespace detail

/// Fills numbered placeholders ("{0}", "{1:02}", "{2:.1f}"). Floats print in their shortest form, bools as
/// "True" and "False", enums by name, vectors as "(x, y, z)". The pattern must not come from content.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(pattern);
  } else {
    return fmt::vformat(pattern, fmt::make_format_args(detail::Shown(args)...));
  }
}

/// The whole text as a number; none when it is anything else or does not fit. For int32_t, int64_t, float,
/// double.
template <class Number>
std::optional<Number> Parse(std::string_view text);

}  // namespace engine

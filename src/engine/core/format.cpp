/*
 * Writes vectors, quaternions and colours as text for Format, and parses whole strings into
 * numbers.
 */
#include "engine/core/format.h"

#include <charconv>

namespace engine {
namespace detail {

std::string Shown(Vector2 value) { return Format("({0}, {1})", value.x, value.y); }
std::string Shown(Vector3 value) { return Format("({0}, {1}, {2})", value.x, value.y, value.z); }
std::string Shown(Vector4 value) {
  return Format("({0}, {1}, {2}, {3})", value.x, value.y, value.z, value.w);
}
std::string Shown(Quaternion value) { return Shown(Vector4{value.x, value.y, value.z, value.w}); }
std::string Shown(Color value) { return Shown(value.ToVector()); }

}  // namespace detail

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars takes no leading plus. "+5" is trimmed to "5", while "+-5" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early means trailing text, so "12px" gives none.
  return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The template's body is visible only here, so another number type needs its own line.
template std::optional<int32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace engine

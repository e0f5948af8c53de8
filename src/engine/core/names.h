// The names of types and enumerators, read from the compiler's own spelling of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct Enumerator {
  std::string_view Name;
  int64_t Value;
};

namespace detail {

template <class T>
const char* SpellType() {
  return __PRETTY_FUNCTION__;
}
template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

inline constexpr int CandidateCount = 88;
constexpr int64_t Candidate(int index) {
  return index < 66 ? index - 1 : index == 66 ? 100 : int64_t{1} << (index - 60);
}

std::string_view ParseTypeName(std::string_view spelling);
std::vector<Enumerator> ParseEnumerators(std::string_view spelling);

template <class E, int... Index>
const char* SpellEnum(std::integer_sequence<int, Index...>) {
  return SpellValues<static_cast<E>(Candidate(Index))...>();
}

}  // namespace detail

/// The name without its namespaces; a nested type keeps its class: "SoundResourceSO::Data".
template <class T>
std::string_view TypeName() {
  return detail::ParseTypeName(detail::SpellType<T>());
}

/// The enumerators of an `enum class` whose values are -1 to 64, 100 or a power of two.
template <class E>
std::span<const Enumerator> Enumerators() {
  static const std::vector<Enumerator> all = detail::ParseEnumerators(
      detail::SpellEnum<E>(std::make_integer_sequence<int, detail::CandidateCount>{}));
  return all;
}

/// The number, as text, for a value that has no name.
std::string EnumName(std::span<const Enumerator> enumerators, int64_t value);
std::optional<int64_t> EnumValue(std::span<const Enumerator> enumerators, std::string_view name);

template <class E>
std::string EnumName(E value) {
  return EnumName(Enumerators<E>(), static_cast<int64_t>(value));
}

template <class E>
std::optional<E> EnumValue(std::string_view name) {
  const auto value = EnumValue(Enumerators<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

#include "engine/core/names.h"

#include <algorithm>

namespace engine {
namespace detail {

// "const char *SpellType() [T = game::Table::Data]". Namespaces are lower case, types are not.
std::string_view ParseTypeName(std::string_view spelling) {
  std::string_view name = spelling.substr(spelling.find("T = ") + 4);
  name.remove_suffix(1);
  while (name.front() == '(' || (name.front() >= 'a' && name.front() <= 'z')) {
    const size_t scope = name.find("::");
    if (scope == std::string_view::npos) break;
    name.remove_prefix(scope + 2);
  }
  return name;
}

// "... [Values = <(game::Side)-1, game::Side::Left, (game::Side)1>]": a value with no name is spelt as a
// cast.
std::vector<Enumerator> ParseEnumerators(std::string_view spelling) {
  spelling.remove_prefix(spelling.find("= <") + 3);
  spelling.remove_suffix(2);
  std::vector<Enumerator> found;
  for (int index = 0; index < CandidateCount; ++index) {
    const size_t end = std::min(spelling.find(", "), spelling.size());
    const std::string_view item = spelling.substr(0, end);
    spelling.remove_prefix(std::min(end + 2, spelling.size()));
    const std::string_view name = item.substr(item.rfind(':') + 1);
    if (name.find(')') != std::string_view::npos) continue;
    // In a narrow enum a large candidate wraps round to a value that has already been seen.
    if (!EnumValue(found, name)) found.push_back({name, Candidate(index)});
  }
  return found;
}

}  // namespace detail

std::string EnumName(std::span<const Enumerator> enumerators, int64_t value) {
  const auto found = std::ranges::find(enumerators, value, &Enumerator::Value);
  return found == enumerators.end() ? std::to_string(value) : std::string(found->Name);
}

std::optional<int64_t> EnumValue(std::span<const Enumerator> enumerators, std::string_view name) {
  const auto found = std::ranges::find(enumerators, name, &Enumerator::Name);
  return found == enumerators.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace engine

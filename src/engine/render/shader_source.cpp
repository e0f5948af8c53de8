/*
 * Joins a GLSL file and its includes into one body, from which variants are made that differ in
 * their `#define` lines. While `Append` reads, `NoteNames` collects the names that conditions test
 * as switches, and other names that start with an underscore as mentions. `ChooseVariant` packs
 * the state of the switches into bits, and `Text` turns those bits back into defines. `Origins_`
 * has one entry for each line of the body, by which `ReportDriverError` finds the file and line
 * again.
 */
#include "engine/render/shader_source.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

// A variant is a `uint64_t` with one bit for each switch.
constexpr size_t MaxSwitches = 64;

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

/// In those lines of the body that come from one file.
int CountOpenBrackets(std::string_view body, std::span<const std::pair<size_t, int>> origins, size_t file) {
  int count = 0;
  size_t line = 0;
  for (const char letter : body) {
    // A line break still belongs to the line that it ends, so `line` moves on only after the
    // letter has been counted.
    if (origins[line].first == file)
      count += (letter == '{' || letter == '(') - (letter == '}' || letter == ')');
    line += letter == '\n';
  }
  return count;
}

}  // namespace

ShaderSource::ShaderSource(const std::filesystem::path& file) {
  Append(file);
  // Checked after `Append`, since included files add switches too.
  if (Switches_.size() > MaxSwitches)
    throw std::runtime_error(Format("it tests over {0} names", MaxSwitches));
  // Sorted for binary search, as `PropertyBlock::Hash` requires of its names. Repeated names stay
  // in.
  std::ranges::sort(Mentioned_);
  Hash_ = PropertyId(Body_).Hash();
}

// Bit n stands for switch n: with two switches of which only the second is on, the result is 2. A
// property switch is on when some block of the stack has the value, a keyword switch when at least
// one set enables it. The sets must not be null.
uint64_t ShaderSource::ChooseVariant(std::span<const KeywordSet* const> keywords,
                                     const PropertyStack& properties) const {
  uint64_t variant = 0;
  for (size_t bit = 0; bit < Switches_.size(); ++bit) {
    const PropertyId id = Switches_[bit].Id;
    const bool is_on = Switches_[bit].TestsProperty
                           ? properties.Find(id) != nullptr
                           : std::ranges::any_of(keywords, [id](auto* set) { return set->IsEnabled(id); });
    variant |= uint64_t{is_on} << bit;
  }
  return variant;
}

std::string ShaderSource::Text(std::string_view stage, uint64_t variant) const {
  // GLSL wants `#version` before anything else, so the defines have to follow it.
  std::string text =
      Format("#version 300 es\nprecision highp float;\nprecision highp int;\n#define {0}\n", stage);
  for (size_t bit = 0; bit < Switches_.size(); ++bit) {
    if (variant >> bit & 1) text += Format("#define {0}\n", Switches_[bit].Name);
  }
  // Restarts the driver's count at the body, so that its line numbers fit `Origins_` however many
  // defines come first.
  return text + "#line 1\n" + Body_;
}

void ShaderSource::ReportDriverError(std::string_view log) const {
  std::string first(log.substr(0, log.find('\n')));
  // The driver notices an include that ends too soon only in whatever follows it.
  for (size_t file = 0; file < Files_.size(); ++file) {
    if (CountOpenBrackets(Body_, Origins_, file) > 0)
      first += Format(" ({0} leaves a bracket open)", Files_[file].string());
  }

  size_t line = 0;
  // Drivers start with "0:12" or "0(12)", some after "ERROR: ".
  const size_t digits = std::min(first.find('0'), first.size());
  if (std::sscanf(first.c_str() + digits, "0%*[:(]%zu", &line) == 1 && line - 1 < Origins_.size()) {
    const auto [file, line_in_file] = Origins_[line - 1];
    ContentError(Format("{0}:{1}", Files_[file].string(), line_in_file), first);
  } else {
    ContentError(Files_.front().string(), first);
  }
}

void ShaderSource::Append(const std::filesystem::path& file) {
  // A file is taken in once, however often it is included. As it is listed before its lines are
  // read, a ring of includes comes to an end.
  if (std::ranges::find(Files_, file) != Files_.end()) return;
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(Format("{0} cannot be read", file.string()));
  if (stream.peek() == std::ifstream::traits_type::eof())
    throw std::runtime_error(Format("{0} is empty", file.string()));
  const size_t index = Files_.size();
  Files_.push_back(file);

  constexpr std::string_view Include = "#include \"";
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    ++number;
    if (line.starts_with(Include)) {
      const std::string name = line.substr(Include.size(), line.rfind('"') - Include.size());
      // Paths start from the folder of the first file, not from that of the file with the include.
      Append((Files_.front().parent_path() / name).lexically_normal());
      continue;
    }
    // Comments are cut off first, so that names in them do not count.
    NoteNames(std::string_view(line).substr(0, line.find("//")));
    Body_ += line + '\n';
    // Must stay in step with `Body_`: one entry for each line added. Include lines go into
    // neither.
    Origins_.emplace_back(index, number);
  }
}

void ShaderSource::NoteNames(std::string_view code) {
  const bool is_condition = code.starts_with("#if") || code.starts_with("#elif");
  // Skips the directive itself, so that the "ifdef" of "#ifdef FOG" is not taken for a name.
  auto next =
      code.starts_with('#') ? std::find_if_not(code.begin() + 1, code.end(), IsNameLetter) : code.begin();
  while ((next = std::find_if(next, code.end(), IsNameLetter)) != code.end()) {
    const auto end = std::find_if_not(next, code.end(), IsNameLetter);
    const std::string_view name(std::exchange(next, end), end);
    if (is_condition) {
      AddSwitch(name);
    } else if (name.starts_with('_')) {
      Mentioned_.emplace_back(name);
    }
  }
}

void ShaderSource::AddSwitch(std::string_view name) {
  // `defined` is an operator, and the stage's name is defined by `Text` in any variant.
  if (name == "defined" || name == "VERTEX" || name == "FRAGMENT") return;
  if (std::ranges::find(Switches_, name, &Switch::Name) != Switches_.end()) return;
  const bool tests_property = name.starts_with("HAS_");
  // "HAS_MainTex" tests the property "_MainTex": cutting three letters leaves the underscore on.
  Switches_.push_back({std::string(name), tests_property ? name.substr(3) : name, tests_property});
  Mentioned_.push_back(Switches_.back().Id);
}

}  // namespace engine

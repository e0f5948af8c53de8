#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/keyword_set.h"
#include "engine/render/property_stack.h"
#include "engine/scene/asset.h"

namespace engine {

/// A GLSL file that holds both stages, with its includes expanded. Every name that it tests with `#if` is a
/// switch: `HAS_Name` is defined when the draw has a value "_Name", and any other when it is an enabled
/// keyword. A variant is one setting of the switches, a bit for each.
class ShaderSource : public Asset {
 public:
  /// Throws when a file cannot be read. Includes are relative to this file's folder, and each is taken once.
  explicit ShaderSource(const std::filesystem::path& file);

  uint64_t ChooseVariant(std::span<const KeywordSet* const> keywords, const PropertyStack& properties) const;
  /// The text to compile for the stage "VERTEX" or "FRAGMENT".
  std::string Text(std::string_view stage, uint64_t variant) const;
  uint64_t Hash() const { return Hash_; }
  /// Sorted. No value under another name can change what it draws.
  std::span<const PropertyId> MentionedNames() const { return Mentioned_; }
  /// Turns a driver's log into a content error at the file and line that it means.
  void ReportDriverError(std::string_view log) const;

 private:
  struct Switch {
    std::string Name;
    PropertyId Id;
    bool TestsProperty = false;
  };

  void Append(const std::filesystem::path& file);
  void NoteNames(std::string_view code);
  void AddSwitch(std::string_view name);

  std::string Body_;
  std::vector<std::filesystem::path> Files_;
  std::vector<std::pair<size_t, int>> Origins_;  ///< For each line of the body, its file and its line there.
  std::vector<Switch> Switches_;
  std::vector<PropertyId> Mentioned_;
  uint64_t Hash_ = 0;
};

}  // namespace engine

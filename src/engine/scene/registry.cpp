/*
 * Maps the names that content uses to type descriptions, and file extensions to loaders. Type
 * names lose everything up to their last colon both when added and when looked up, so scoped and
 * bare spellings reach the same entry.
 */
#include "engine/scene/registry.h"

#include <stdexcept>

#include "engine/core/format.h"

namespace engine {
namespace {

/// Content knows a type by its own name, without the scopes around it.
std::string_view Unscoped(std::string_view name) { return name.substr(name.rfind(':') + 1); }

}  // namespace

void Registry::Add(std::string_view name, const TypeInfo& type) {
  // An existing entry is left in place, so adding the same type twice does nothing, while
  // "a::Door" and "b::Door" clash.
  if (Types_.emplace(Unscoped(name), &type).first->second != &type) {
    throw std::logic_error(Format("two types are registered as \"{0}\"", name));
  }
}

void Registry::AddFormat(std::string extension, AssetFormat format) {
  // A later format for the same extension replaces the earlier one.
  Formats_[std::move(extension)] = std::move(format);
}

const TypeInfo* Registry::Find(std::string_view name) const {
  const auto found = Types_.find(Unscoped(name));
  return found == Types_.end() ? nullptr : found->second;
}

const Registry::AssetFormat* Registry::FindFormat(std::string_view extension) const {
  const auto found = Formats_.find(extension);
  return found == Formats_.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::Extensions() const {
  std::vector<std::string> extensions;
  extensions.reserve(Formats_.size());
  for (const auto& [extension, format] : Formats_) extensions.push_back(extension);
  return extensions;
}

}  // namespace engine

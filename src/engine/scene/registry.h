#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/type_info.h"

namespace engine {

/// A file that an asset format is asked to load.
struct AssetFile {
  std::string Path;  ///< As content names it.
  std::filesystem::path File;
  AssetSource& Assets;
};

/// The types that content may name, and the file formats that it may use.
class Registry {
 public:
  /// Runs on a loading thread. It throws std::exception for a broken file, which becomes a content error.
  using AssetFormat = std::function<std::shared_ptr<Asset>(const AssetFile& file)>;

  /// Components, data assets, actions, clips: any Entity. Each is known by its class name.
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>().Name(), TypeOf<Types>()), ...);
  }
  void Add(std::string_view name, const TypeInfo& type);
  /// `extension` includes its dot.
  void AddFormat(std::string extension, AssetFormat format);

  const TypeInfo* Find(std::string_view name) const;
  const AssetFormat* FindFormat(std::string_view extension) const;
  std::vector<std::string> Extensions() const;
  const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return Types_; }

 private:
  std::map<std::string, const TypeInfo*, std::less<>> Types_;
  std::map<std::string, AssetFormat, std::less<>> Formats_;
};

}  // namespace engine

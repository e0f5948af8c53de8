#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/task.h"

namespace engine {

/// The folder, under a content root, that holds the bundles.
inline constexpr std::string_view StreamingAssetsPath = "StreamingAssets";

/// One media file that is opened by its name without the extension, and loaded only when asked for.
/// It holds one asset of its own name. The asset stays usable after the bundle is dropped.
class Bundle {
 public:
  /// Null when there is no such file. The task gives no bundle when the file cannot be read.
  static std::shared_ptr<Task<std::shared_ptr<Bundle>>> Open(std::string_view path);

  explicit Bundle(std::string path) : Path_(std::move(path)) {}

  /// Null when the bundle holds nothing of that name. The task gives no asset when the file is broken.
  std::shared_ptr<Task<std::shared_ptr<Asset>>> LoadAsset(std::string_view name) const;

 private:
  std::string Path_;  // with its extension
};

}  // namespace engine

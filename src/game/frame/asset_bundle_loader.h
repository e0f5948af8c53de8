#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "game/frame/prelude.h"

namespace game {

/// Loads one picture or movie at a time from the bundles in the streaming-assets folder.
class AssetBundleLoader : public engine::Component {
 public:
  static void Describe(engine::Fields<AssetBundleLoader>& fields) {
    fields.Add("_AutoUnload", &AssetBundleLoader::AutoUnload_);
  }

  /// Stops a running load first. The callback gets null for an asset that is broken or not a T, and is not
  /// called at all when the bundle is missing or unreadable.
  template <class T>
  void LoadAsync(std::string folder_name, std::string file_name,
                 std::function<void(std::shared_ptr<T>)> callback_on_finished) {
    Load(std::move(folder_name), std::move(file_name),
         [callback = std::move(callback_on_finished)](const auto& asset) {
           if (callback) callback(std::dynamic_pointer_cast<T>(asset));
         });
  }
  bool IsLoading() const { return LoadAssetCoroutine_.IsRunning(); }
  void StopLoad();
  /// The assets that were taken from them stay usable.
  void UnloadAssetBundles() { LoadedAssetBundles_.clear(); }

  size_t OpenBundleCount() const { return LoadedAssetBundles_.size(); }

 private:
  using AssetCallback = std::function<void(const std::shared_ptr<engine::Asset>&)>;

  void Load(std::string folder_name, std::string file_name, AssetCallback callback);
  engine::Sequence CoLoad(std::string folder_name, std::string file_name, AssetCallback callback);

  engine::SequenceHandle LoadAssetCoroutine_;
  std::vector<std::shared_ptr<engine::Bundle>> LoadedAssetBundles_;
  bool AutoUnload_ = true;
};

}  // namespace game

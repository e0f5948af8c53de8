/*
 * Opens a bundle by folder and file name, takes from it the asset of that same name and passes it
 * to a callback. Load stops the previous load and runs CoLoad, which waits for the bundle and then
 * for the asset. Opened bundles are held in LoadedAssetBundles_; with AutoUnload_ they are dropped
 * a frame after the callback or by StopLoad, otherwise they add up until UnloadAssetBundles.
 */
#include "game/frame/asset_bundle_loader.h"

#include "game/frame/vr/platform_utils.h"

namespace game {
namespace {

/// A name can come from a save, and must not lead out of its folder.
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set; without it the view would end before that
  // character.
  return name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

void AssetBundleLoader::Load(std::string folder_name, std::string file_name, AssetCallback callback) {
  StopLoad();
  LoadAssetCoroutine_ = Run(CoLoad(std::move(folder_name), std::move(file_name), std::move(callback)));
}

void AssetBundleLoader::StopLoad() {
  LoadAssetCoroutine_.Stop();
  if (AutoUnload_) UnloadAssetBundles();
}

engine::Sequence AssetBundleLoader::CoLoad(std::string folder_name, std::string file_name,
                                           AssetCallback callback) {
  const std::string path =
      engine::Format("{0}/{1}/{2}", PlatformUtils::GetStreamingAssetsPath(), folder_name, file_name);
  // The check comes before Open, so a name like "../x" touches no file and is reported as a
  // missing bundle.
  const auto opening = IsPlainName(file_name) ? engine::Bundle::Open(path) : nullptr;
  if (!opening) co_return Log::Error("[{0}]のアセットバンドルが見つかりません", path);
  co_await opening;
  const std::shared_ptr<engine::Bundle> bundle = opening->Result();
  if (!bundle) co_return Log::Error("[{0}]の読み込みに失敗しました", path);

  LoadedAssetBundles_.push_back(bundle);
  const auto loading = bundle->LoadAsset(file_name);
  if (!loading) co_return Log::Error("アセットバンドルの中に[{0}]が見つかりません", file_name);
  co_await loading;
  callback(loading->Result());

  if (!AutoUnload_) co_return;
  co_await engine::NextFrame();
  UnloadAssetBundles();
}

}  // namespace game

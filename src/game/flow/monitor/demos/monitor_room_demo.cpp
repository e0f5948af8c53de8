#include "game/flow/monitor/demos/monitor_room_demo.h"

#include "engine/video/video_clip.h"
#include "game/frame/asset_bundle_loader.h"

namespace game {
namespace {

/// The loader does not call back for a bundle that it cannot open, so its giving up ends the wait too.
engine::Sequence LoadVideo(Ref<AssetBundleLoader> loader, std::string name,
                           std::shared_ptr<engine::ReferenceTable> table) {
  if (!loader) co_return;
  const auto loaded = std::make_shared<std::shared_ptr<engine::VideoClip>>();
  loader->LoadAsync<engine::VideoClip>("movies", name, [loaded](auto clip) { *loaded = std::move(clip); });
  while (!*loaded && loader && loader->IsLoading()) co_await engine::NextFrame();
  if (*loaded) table->insert_or_assign(name, *loaded);
}

}  // namespace

engine::Sequence MonitorRoomDemo::LoadVideos(Ref<AssetBundleLoader> loader, std::string video_clip_name,
                                             std::vector<std::string> additional_video_clip_names,
                                             std::shared_ptr<engine::ReferenceTable> ref_table) {
  co_await LoadVideo(loader, video_clip_name, ref_table);
  for (const std::string& name : additional_video_clip_names) {
    co_await engine::NextFrame();
    co_await LoadVideo(loader, name, ref_table);
  }
}

}  // namespace game

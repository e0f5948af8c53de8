/*
 * Lends the room's displays other meshes and its default player a larger texture for the length of
 * one movie. MonitorRoomDemoPlayVideo calls SetupDemo before loading begins and FinishDemo after
 * the player has been released. What SetupDemo replaces it remembers in members, from which
 * FinishDemo puts it back.
 */
#include "game/flow/monitor/demos/monitor_room_demo_multi_monitor_video.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {

void MonitorRoomDemoMultiMonitorVideo::Describe(engine::Fields<MonitorRoomDemoMultiMonitorVideo>& fields) {
  using Demo = MonitorRoomDemoMultiMonitorVideo;
  fields.Inherit<VideoDemo>();
  fields.Add("_ReplacementMeshes", &Demo::ReplacementMeshes_).Note("one for each display");
  fields.Add("_HighResolutionVideoTexture", &Demo::HighResolutionVideoTexture_);
}

void MonitorRoomDemoMultiMonitorVideo::SetupDemo(MonitorRoom& monitor_room) {
  MonitorRoomDemoPlayVideo::SetupDemo(monitor_room);
  ReplaceMeshes(monitor_room);
  VideoPlayer_ = monitor_room.DefaultVideoPlayer();
  if (VideoPlayer_) {
    // The old texture must be read before it is replaced, since FinishDemo has no other way back
    // to it.
    BackupVideoTexture_ = VideoPlayer_->GetTexture();
    VideoPlayer_->SetTexture(HighResolutionVideoTexture_);
  }
  BindDisplays(monitor_room);
}

void MonitorRoomDemoMultiMonitorVideo::ReplaceMeshes(const MonitorRoom& monitor_room) {
  const auto& displays = monitor_room.Displays();
  for (size_t i = 0; i < displays.size(); ++i) {
    const Ref<engine::MeshRenderer> filter = displays[i] ? displays[i]->DisplayMeshFilter() : nullptr;
    // Meshes are matched by index: with four displays and three meshes, display 3 keeps its own
    // and is logged.
    if (!filter || i >= ReplacementMeshes_.size()) {
      Log::Warning("{0}：ディスプレイ{1}のメッシュを差し替えられません", Name(), i);
      continue;
    }
    // Only displays that really change are remembered, so FinishDemo leaves the skipped ones
    // alone.
    MonitorRoomMeshesCache_.push_back({filter, filter->GetMesh()});
    filter->SetMesh(ReplacementMeshes_[i]);
  }
}

void MonitorRoomDemoMultiMonitorVideo::FinishDemo() {
  // Emptying the list while restoring keeps a later run from putting back meshes of this one.
  for (const auto& [filter, mesh] : std::exchange(MonitorRoomMeshesCache_, {})) {
    if (filter) filter->SetMesh(mesh);
  }
  const auto backup = std::exchange(BackupVideoTexture_, nullptr);
  if (backup && VideoPlayer_) VideoPlayer_->SetTexture(backup);
}

}  // namespace game

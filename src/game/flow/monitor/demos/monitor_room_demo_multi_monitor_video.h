#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"

namespace game {

/// Spreads one movie over the displays: for its length they have other meshes, each with its share of the
/// picture, and the player has a larger texture.
class MonitorRoomDemoMultiMonitorVideo : public MonitorRoomDemoPlayVideo {
 public:
  static void Describe(engine::Fields<MonitorRoomDemoMultiMonitorVideo>& fields);

 private:
  struct CachedMesh {
    Ref<engine::MeshRenderer> Filter;
    std::shared_ptr<engine::Mesh> Mesh;
  };

  void SetupDemo(MonitorRoom& monitor_room) override;
  void FinishDemo() override;
  void ReplaceMeshes(const MonitorRoom& monitor_room);

  std::vector<std::shared_ptr<engine::Mesh>> ReplacementMeshes_;  // by display
  std::shared_ptr<engine::RenderTexture> HighResolutionVideoTexture_;

  std::vector<CachedMesh> MonitorRoomMeshesCache_;
  Ref<AdvancedVideoPlayer> VideoPlayer_;
  std::shared_ptr<engine::RenderTexture> BackupVideoTexture_;
};

}  // namespace game

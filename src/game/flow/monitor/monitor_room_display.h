#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "game/frame/view/shader_properties.h"

namespace game {

class MonitorRoom;

/// One screen of the monitor room. Left alone it shows its material, which is what a monitoring camera sees.
class MonitorRoomDisplay : public engine::Component {
 public:
  static void Describe(engine::Fields<MonitorRoomDisplay>& fields);

  /// Runs once, at the latest with the first change.
  void Initialize();

  void ChangeDefault();
  /// An empty id stands for the room's first player. An unknown one changes nothing.
  void ChangeVideo(std::string_view video_player_id);
  /// Shown flat and clean. `shader_props` may be null.
  void ChangePicture(std::shared_ptr<const engine::Texture> texture, const ShaderProperties* shader_props);
  /// Dim static, or else the live view.
  void Noise(bool is_noise_enable);

  /// What holds the screen's mesh.
  Ref<engine::MeshRenderer> DisplayMeshFilter() const { return MeshFilter_; }

 private:
  void OnCreate() override;
  void OnStart() override { Initialize(); }
  void OnDestroy() override;
  void Show(const engine::PropertyBlock& block);

  Ref<MonitorRoom> MonitorRoom_;
  Ref<engine::Renderer> Renderer_;
  Ref<engine::MeshRenderer> MeshFilter_;

  engine::PropertyBlock VideoPropertyBlock_;
  engine::PropertyBlock PicturePropertyBlock_;
  engine::PropertyBlock NoisePropertyBlock_;
  bool IsInitialized_ = false;
};

}  // namespace game

#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// A marker that makes a collider visible. It belongs under the collider's object.
class DebugPointerEventCollider : public engine::Component {
 public:
  static void Describe(engine::Fields<DebugPointerEventCollider>& fields);

  void Initialize(const engine::Collider& collider);
  void ChangeColor(Color color);

 private:
  void ShowAs(std::shared_ptr<engine::Mesh> mesh, Vector3 center, Vector3 scale, Quaternion rotation = {});

  Ref<engine::Renderer> RendererComponent_;
  Ref<engine::MeshRenderer> FilterComponent_;  // what holds the mesh
  std::shared_ptr<engine::Mesh> CubeMesh_, SphereMesh_, CapsuleMesh_;
  Color DefaultColliderColor_ = Color::Black;
  Color UnknownColliderColor_ = Color::Black;
};

}  // namespace game

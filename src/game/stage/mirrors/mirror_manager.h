#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/frame/view/camera_rig.h"

namespace game {

/// Makes its object the mirror: the plane through its origin that faces along its up axis. It also keeps a
/// point on the glass, for others to look at, where the viewer sees his own face.
class MirrorManager : public engine::Component {
 public:
  static void Describe(engine::Fields<MirrorManager>& fields);

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<Object> MirrorLookAtPosition_;
  Ref<engine::MeshRenderer> MirrorPlaneMeshFilter_;
  Ref<CameraRig> CameraRig_;
};

}  // namespace game

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/property_id.h"
#include "game/frame/const.h"
#include "game/frame/frame_order.h"
#include "game/stage/beams/reflected_light_projector.h"

namespace game {

/// Gives each projector of its scene a slot in four global shader arrays, from which the surfaces draw the
/// spots.
class LightProjectorManager : public engine::Component {
 public:
  static void Describe(engine::Fields<LightProjectorManager>& fields);

  /// Refreshes a slot from its projector. An empty one is skipped.
  void UpdateProperty(int32_t index);
  bool IsShowProjector() const;
  /// Uploads all the slots.
  void SetProperty() const;

 private:
  template <class T>
  using Slots = std::array<T, GameConst::ReflectedLightNum>;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::Projectors; }

  std::string MatrixProperty_;
  std::string DirectionProperty_;
  std::string StartPointVectorProperty_;
  std::string ColorProperty_;
  std::vector<Ref<ReflectedLightProjector>> LightProjectors_;

  Slots<Matrix4> Matrixes_;
  Slots<Vector4> Directions_;
  Slots<Vector4> StartVectors_;
  Slots<Vector4> Colors_;
  engine::PropertyId MatrixPropId_;
  engine::PropertyId DirectionPropId_;
  engine::PropertyId StartPointVectorPropId_;
  engine::PropertyId ColorPropId_;
};

}  // namespace game

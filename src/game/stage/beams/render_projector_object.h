#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/frame/const.h"
#include "game/stage/beams/reflected_light_projector.h"

namespace game {

/// A surface that shows the spots of the beams which end on its object's colliders, by telling its shader
/// their slots. A spot outlasts its beam by a frame.
class RenderProjectorObject : public engine::Component {
 public:
  static void Describe(engine::Fields<RenderProjectorObject>& fields);

  /// Adds the projector's spot to those of this frame. A projector without a slot throws none.
  void RenderProjector(ReflectedLightProjector& projector, const engine::RaycastHit& hit);
  /// Hands this frame's slots to the renderer.
  void SetProperty();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  bool IsListed(const Ref<ReflectedLightProjector>& projector) const;

  Ref<engine::MeshRenderer> ProjectorRenderer_;
  std::string IndicesProperty_;
  std::string RenderCountProperty_;
  std::vector<std::string> FloatPropertyNames_;

  engine::PropertyBlock CurrentMaterialProperty_;
  std::vector<Ref<ReflectedLightProjector>> CurrentProjectorList_;
  std::vector<Ref<ReflectedLightProjector>> PreviousProjectorList_;
  std::array<float, GameConst::ReflectedLightNum> IndexList_{};  // the first RenderCount_ of them count
  std::vector<engine::PropertyId> FloatPropertyIdList_;
  int32_t RenderCount_ = 0;
  engine::PropertyId IndicesPropId_;
  engine::PropertyId RenderCountPropId_;
};

}  // namespace game

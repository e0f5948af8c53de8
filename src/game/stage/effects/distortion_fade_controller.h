#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// Burns meshes away behind a glowing edge, and shows a dark sphere around them. Animate its public fields.
class DistortionFadeController : public engine::Component {
 public:
  struct DistortionFadeProperty {
    static constexpr engine::PropertyId FadeID = "_VisibleRange";
    static constexpr engine::PropertyId BurningColorID = "_BurningColor";
    static constexpr engine::PropertyId SphereColorID = "_SphereColor";
  };

  static void Describe(engine::Fields<DistortionFadeController>& fields);

  float Fade = 1;  ///< 1 whole, 0 gone.
  float BlackSphereAlpha = 0;
  Color BurningColor = Color::White;
  Color SphereColor = Color::Black;

 private:
  /// One material of one renderer, with the values that it had at the start.
  struct CachedSlot {
    Ref<engine::Renderer> Renderer;
    size_t MaterialIndex = 0;
    engine::PropertyBlock PropBlock;
  };

  void OnStart() override;
  void OnUpdate() override;

  void Cache(const Ref<engine::Renderer>& renderer);

  Ref<engine::Renderer> BlackSphereRenderer_;
  std::vector<Ref<engine::MeshRenderer>> MeshRenderers_;
  std::vector<Ref<engine::SkinnedMeshRenderer>> SkinnedMeshRenderers_;
  std::vector<CachedSlot> CachedSlots_;
  engine::PropertyBlock BlackSpherePropBlock_;
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

enum class ShadowCasting { Off, On, ShadowsOnly };

/// Draws something at its object while it is enabled. Renderers that differ only in pose, colour and glow
/// share one draw call. A subclass that overrides a hook calls this class's too.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);

  /// One for each part of the mesh; the last serves any further parts.
  const std::vector<std::shared_ptr<Material>>& Materials() const { return Materials_; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { Materials_ = std::move(materials); }
  /// The first, or null.
  Material* GetMaterial() const { return Materials_.empty() ? nullptr : Materials_.front().get(); }
  void SetMaterial(std::shared_ptr<Material> material) {
    Materials_.resize(1);
    Materials_.front() = std::move(material);
  }

  /// Multiplies the material's colour.
  Color Tint() const { return Tint_; }
  void SetTint(Color tint) { Tint_ = tint; }
  /// How brightly the surface shines in its own colour.
  float Glow() const { return Glow_; }

  /// Values that win over the materials'. Setting a block copies it and replaces the last.
  const PropertyBlock& GetPropertyBlock() const { return Block_; }
  void SetPropertyBlock(const PropertyBlock& block) { Block_ = block; }
  void ClearPropertyBlock() { Block_.Clear(); }
  /// The block in place, to change one value and keep the rest.
  PropertyBlock& EditPropertyBlock() { return Block_; }
  /// The block of one material slot, which wins over the renderer's.
  const PropertyBlock& GetPropertyBlock(size_t slot) const;
  void SetPropertyBlock(const PropertyBlock& block, size_t slot);

  ShadowCasting GetShadowCasting() const { return ShadowCasting_; }
  void SetShadowCasting(ShadowCasting casting) { ShadowCasting_ = casting; }
  /// Within a transparent queue lower orders are drawn first; equal ones from far to near.
  int32_t SortingOrder() const { return SortingOrder_; }
  void SetSortingOrder(int32_t order) { SortingOrder_ = order; }
  /// Only stored: ambient light is the same everywhere in a scene.
  Ref<Object> ProbeAnchor() const { return ProbeAnchor_; }
  void SetProbeAnchor(Ref<Object> anchor) { ProbeAnchor_ = anchor; }

  /// What cameras cull it by.
  Bounds WorldBounds() const;
  /// In its object's space. Once set, it stands in for the bounds of the geometry.
  Bounds LocalBounds() const;
  void SetLocalBounds(const Bounds& bounds) { FixedBounds_ = bounds; }

  /// The mesh as a camera at `viewer` should see it now, or null. Asked once per camera, unless culled.
  virtual const Mesh* Geometry(const Pose& viewer) = 0;
  Matrix4 GeometryToWorld() const { return IsInWorldSpace() ? Matrix4() : Owner().LocalToWorld(); }

 protected:
  /// Whether Geometry() and GeometryBounds() are in world space rather than the object's.
  virtual bool IsInWorldSpace() const { return false; }
  virtual Bounds GeometryBounds() const = 0;
  /// The path of the material that it takes when it is given none.
  virtual std::string_view DefaultMaterial() const { return "Materials/Lit"; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SettleMaterials(const Node& node, Reader& reader);

  std::vector<std::shared_ptr<Material>> Materials_;
  std::shared_ptr<Material> OnlyMaterial_;  ///< Content's short form; it moves into `Materials_`.
  Color Tint_ = Color::White;
  float Glow_ = 0;
  PropertyBlock Block_;
  std::vector<PropertyBlock> SlotBlocks_;
  ShadowCasting ShadowCasting_ = ShadowCasting::On;
  int32_t SortingOrder_ = 0;
  Ref<Object> ProbeAnchor_;
  std::optional<Bounds> FixedBounds_;
};

}  // namespace engine

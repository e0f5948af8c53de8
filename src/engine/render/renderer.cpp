/*
 * Holds what the kinds of renderer share: their fields in content, a fallback material, the
 * property blocks of material slots, and bounds. While enabled, a renderer stands in
 * `Roster<Renderer>`, which keeps a bare pointer to it, so joining and leaving must stay paired.
 */
#include "engine/render/renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/roster.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("material", &Renderer::OnlyMaterial_);
  fields.Add("materials", &Renderer::Materials_);
  fields.Add("color", &Renderer::Tint_);
  fields.Add("glow", &Renderer::Glow_);
  fields.Add("properties", &Renderer::Block_);
  fields.Add("shadows", &Renderer::ShadowCasting_);
  fields.Add("sortingOrder", &Renderer::SortingOrder_);
  fields.OnRead<&Renderer::SettleMaterials>();
}

const PropertyBlock& Renderer::GetPropertyBlock(size_t slot) const {
  // Stands in for slots that were never set, so that reading one does not grow the list.
  static const PropertyBlock None;
  return slot < SlotBlocks_.size() ? SlotBlocks_[slot] : None;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, size_t slot) {
  // Setting slot 2 first also makes empty blocks for 0 and 1. Growing may move the blocks, so
  // references to them do not outlast it.
  if (slot >= SlotBlocks_.size()) SlotBlocks_.resize(slot + 1);
  SlotBlocks_[slot] = block;
}

Bounds Renderer::WorldBounds() const {
  // Fixed bounds are in the object's space even when the geometry is in world space, so
  // `GeometryToWorld()` would be wrong here.
  if (FixedBounds_) return FixedBounds_->Transformed(Owner().LocalToWorld());
  return GeometryBounds().Transformed(GeometryToWorld());
}

Bounds Renderer::LocalBounds() const {
  if (FixedBounds_) return *FixedBounds_;
  if (!IsInWorldSpace()) return GeometryBounds();
  const Object& owner = Owner();
  // Built from where the world's axes and origin land in the object's space; w is 0 for directions
  // and 1 for the point.
  const Matrix4 to_local(Vector4(owner.InverseTransformVector(Axis::Right), 0),
                         Vector4(owner.InverseTransformVector(Axis::Up), 0),
                         Vector4(owner.InverseTransformVector(Axis::Forward), 0),
                         Vector4(owner.InverseTransformPoint({}), 1));
  return GeometryBounds().Transformed(to_local);
}

void Renderer::OnCreate() {
  if (Materials_.empty()) SetMaterial(Load<Material>(DefaultMaterial()));
}

void Renderer::OnEnable() { Roster<Renderer>::Join(*this); }

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }

void Renderer::SettleMaterials(const Node& node, Reader& reader) {
  // The short form wins over a list, which shrinks to this one material. The move leaves
  // `OnlyMaterial_` null.
  if (OnlyMaterial_) SetMaterial(std::move(OnlyMaterial_));
  if (Materials_.empty()) SetMaterial(reader.GetAssets().Load<Material>(DefaultMaterial(), &node));
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>

#include "engine/render/shader.h"

namespace engine {

/// A shader with values. Renderers share it, so what is one renderer's own goes into its property block.
class Material : public Asset {
 public:
  static void Describe(Fields<Material>& fields);

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : Shader_(std::move(shader)) {}

  /// Null only after a content error.
  const Shader* GetShader() const { return Shader_.get(); }
  PropertyBlock& Properties() { return Properties_; }
  const PropertyBlock& Properties() const { return Properties_; }
  KeywordSet& Keywords() { return Keywords_; }
  const KeywordSet& Keywords() const { return Keywords_; }
  /// Its own value, or else the shader's default.
  Color GetColor(PropertyId id) const;

  int32_t Queue() const { return Queue_.value_or(Shader_ ? Shader_->Queue() : RenderQueue::Geometry); }
  void SetDoubleSided(bool double_sided) { DoubleSided_ = double_sided; }
  bool Skips(PropertyId pass) const { return SkippedPasses_.IsEnabled(pass); }
  /// The pass's state with this material's changes: its sides, and "_SrcBlend" and "_DstBlend" if it has
  /// them.
  RenderState StateFor(const ShaderPass& pass) const;

 private:
  void ChooseShader(const Node& node, Reader& reader);

  std::shared_ptr<Shader> Shader_;
  PropertyBlock Properties_;
  KeywordSet Keywords_;
  KeywordSet SkippedPasses_;
  std::optional<int32_t> Queue_;
  bool DoubleSided_ = false;
};

}  // namespace engine

/*
 * Lets a material's own values override those of its shader, for colours and for the blend and
 * cull state of a pass.
 */
#include "engine/render/material.h"

#include "engine/scene/fields.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
  fields.Add("shader", &Material::Shader_).Note("Shaders/Lit when left out");
  fields.Add("properties", &Material::Properties_);
  fields.Add("keywords", &Material::Keywords_);
  fields.Add("skipPasses", &Material::SkippedPasses_);
  fields.Add("queue", &Material::Queue_);
  fields.Add("doubleSided", &Material::DoubleSided_);
  fields.OnRead<&Material::ChooseShader>();
}

Color Material::GetColor(PropertyId id) const {
  // Without a shader there are no defaults to ask, so the own block answers even for a value it
  // lacks.
  return (Properties_.Has(id) || !Shader_ ? Properties_ : Shader_->Defaults()).GetColor(id);
}

RenderState Material::StateFor(const ShaderPass& pass) const {
  constexpr PropertyId SrcBlend = "_SrcBlend", DstBlend = "_DstBlend";
  RenderState state = pass;
  if (DoubleSided_) state.Cull = CullMode::Off;
  if (Properties_.Has(SrcBlend)) state.SrcBlend = static_cast<BlendFactor>(Properties_.GetInt(SrcBlend));
  if (Properties_.Has(DstBlend)) state.DstBlend = static_cast<BlendFactor>(Properties_.GetInt(DstBlend));
  return state;
}

void Material::ChooseShader(const Node& node, Reader& reader) {
  // Goes by the key and not by the result, so a shader that is named but fails to load is not
  // replaced by the default.
  if (!node.Find("shader")) Shader_ = reader.GetAssets().Load<Shader>("Shaders/Lit", &node);
}

}  // namespace engine

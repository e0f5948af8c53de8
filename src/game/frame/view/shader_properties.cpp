/*
 * Copies named lists of values into a property block, with one setter for each value type.
 */
#include "game/frame/view/shader_properties.h"

namespace game {

void ShaderProperties::Describe(engine::Fields<ShaderProperties>& fields) {
  fields.Add("ColorProperties", &ShaderProperties::ColorProperties);
  fields.Add("FloatProperties", &ShaderProperties::FloatProperties);
  fields.Add("IntProperties", &ShaderProperties::IntProperties);
  fields.Add("TextureProperties", &ShaderProperties::TextureProperties);
  fields.Add("Vector4Properties", &ShaderProperties::Vector4Properties);
}

bool ShaderProperties::CanApply() const {
  // One row in any list is enough, whatever its name or value.
  return !ColorProperties.empty() || !FloatProperties.empty() || !IntProperties.empty() ||
         !TextureProperties.empty() || !Vector4Properties.empty();
}

void ShaderProperties::ApplyTo(engine::PropertyBlock& block) const {
  // The block is not cleared first, so values already in it under other names are the caller's
  // concern. The order of the loops matters: a name in both ColorProperties and Vector4Properties
  // is set as a colour first and as a vector last.
  for (const auto& [name, value] : ColorProperties) block.SetColor(name, value);
  for (const auto& [name, value] : FloatProperties) block.SetFloat(name, value);
  for (const auto& [name, value] : IntProperties) block.SetInt(name, value);
  for (const auto& [name, value] : TextureProperties) block.SetTexture(name, value);
  for (const auto& [name, value] : Vector4Properties) block.SetVector(name, value);
}

}  // namespace game

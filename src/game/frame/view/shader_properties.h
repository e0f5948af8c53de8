#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/property_block.h"
#include "engine/render/texture.h"
#include "game/frame/prelude.h"

namespace game {

/// A value for a shader, under the name that the shader knows it by.
template <class T>
struct Property {
  static void Describe(engine::Fields<Property>& fields) {
    fields.Add("Name", &Property::Name).Required();
    fields.Add("Value", &Property::Value);
  }

  std::string Name;
  T Value{};
};

struct ColorProperty : Property<Color> {};
struct FloatProperty : Property<float> {};
struct IntProperty : Property<int32_t> {};
struct TextureProperty : Property<std::shared_ptr<engine::Texture>> {};
struct Vector4Property : Property<Vector4> {};

/// Values that make one renderer look different without a copy of its material.
struct ShaderProperties {
  static void Describe(engine::Fields<ShaderProperties>& fields);

  /// True when there is at least one.
  bool CanApply() const;
  /// Writes them in the order of the lists below; a later one of the same name wins.
  void ApplyTo(engine::PropertyBlock& block) const;

  std::vector<ColorProperty> ColorProperties;
  std::vector<FloatProperty> FloatProperties;
  std::vector<IntProperty> IntProperties;
  std::vector<TextureProperty> TextureProperties;
  std::vector<Vector4Property> Vector4Properties;
};

/// Holds a set of shader values in a scene, such as the partner's look in a room.
class ShaderPropertiesObject : public engine::Component {
 public:
  static void Describe(engine::Fields<ShaderPropertiesObject>& fields) {
    fields.Add("_ShaderProperties", &ShaderPropertiesObject::ShaderProperties_);
  }

  const ShaderProperties& GetShaderProperties() const { return ShaderProperties_; }

 private:
  ShaderProperties ShaderProperties_;
};

}  // namespace game

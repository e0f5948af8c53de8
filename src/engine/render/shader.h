#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_state.h"
#include "engine/render/shader_source.h"

namespace engine {

template <class T>
class Fields;

namespace PassNames {
inline constexpr PropertyId Forward = "Forward";
inline constexpr PropertyId ShadowCaster = "ShadowCaster";
}  // namespace PassNames

/// One way of drawing a surface. A pass of the pipeline draws the shader passes that have the name it asks
/// for.
struct ShaderPass : RenderState {
  static void Describe(Fields<ShaderPass>& fields);

  std::string Name = "Forward";
  std::shared_ptr<ShaderSource> Source;
  KeywordSet Keywords;
};

/// What kind of surface a material is: its passes, and the queue and values that the material starts from.
class Shader : public Asset {
 public:
  static void Describe(Fields<Shader>& fields);

  const std::vector<ShaderPass>& Passes() const { return Passes_; }
  int32_t Queue() const { return Queue_; }
  const PropertyBlock& Defaults() const { return Defaults_; }

 private:
  std::vector<ShaderPass> Passes_;
  int32_t Queue_ = RenderQueue::Geometry;
  PropertyBlock Defaults_;
};

}  // namespace engine

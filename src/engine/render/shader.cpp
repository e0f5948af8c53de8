/*
 * Names the fields that content may set on a shader and its passes. The render state that a pass
 * inherits is listed flat, beside the pass's own fields.
 */
#include "engine/render/shader.h"

#include "engine/scene/fields.h"

namespace engine {

void ShaderPass::Describe(Fields<ShaderPass>& fields) {
  fields.Add("name", &ShaderPass::Name);
  // Required because it starts out null, whereas the name falls back to "Forward".
  fields.Add("source", &ShaderPass::Source).Required();
  fields.Add("keywords", &ShaderPass::Keywords);
  fields.Add("srcBlend", &ShaderPass::SrcBlend);
  fields.Add("dstBlend", &ShaderPass::DstBlend);
  fields.Add("depthTest", &ShaderPass::DepthTest);
  fields.Add("depthWrite", &ShaderPass::DepthWrite);
  fields.Add("cull", &ShaderPass::Cull);
  fields.Add("stencil", &ShaderPass::Stencil);
  fields.Add("reflected", &ShaderPass::Reflected);
}

void Shader::Describe(Fields<Shader>& fields) {
  fields.Add("queue", &Shader::Queue_).Range(0, RenderQueue::Last);
  fields.Add("properties", &Shader::Defaults_);
  fields.Add("passes", &Shader::Passes_).Required();
}

}  // namespace engine

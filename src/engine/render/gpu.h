#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/model.h"
#include "engine/render/property_stack.h"
#include "engine/render/render_state.h"

namespace engine {

class Mesh;
class RenderTexture;
class ShaderSource;

/// Pixels. In a texture y runs from the top, in a device's framebuffer from the bottom.
struct Viewport {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

/// How a device reads the colours in its framebuffer.
enum class Encoding { Srgb, Linear };

/// What differs between the copies of a mesh in one draw call.
struct DrawInstance {
  std::array<Vector4, 3> Rows;  ///< Of the object-to-world matrix.
  Color Tint;
  float Glow = 0;
};

struct DrawCall {
  const Mesh& Geometry;
  SubMesh Part;
  const ShaderSource& Source;
  uint64_t Variant;
  RenderState State;
  PropertyStack Properties;
  std::span<const DrawInstance> Instances;
};

/// OpenGL ES 3.0, behind the few operations that the renderer needs. It keeps the GPU's copies of meshes,
/// textures and shaders. Make, use and destroy it while its GL context is current; it may outlive a world.
class Gpu {
 public:
  Gpu();
  ~Gpu();

  /// True for a driver that draws with the processor.
  bool IsSoftware() const;

  void SetTarget(const RenderTexture& target);
  void SetViewport(const Viewport& viewport);
  /// The whole target, with its depth and stencil.
  void Clear(Color color);
  void Draw(const DrawCall& call);
  /// Makes what was drawn into `target` ready to be sampled, presented or read.
  void Resolve(const RenderTexture& target);

  /// Copies a part of `source` to a device's framebuffer, stretching it if the sizes differ.
  void Present(const RenderTexture& source, const Viewport& from, uint32_t framebuffer, const Viewport& to,
               Encoding encoding);
  ImageData Read(const RenderTexture& source);

  /// Frees the copies of meshes and textures that no longer exist.
  void CollectGarbage();
  /// How many compiled variants of shaders it holds. Each takes a software driver over a megabyte.
  size_t ProgramCount() const;
  void DropPrograms();

 private:
  struct State;
  std::unique_ptr<State> State_;
};

}  // namespace engine

#pragma once

#include <optional>
#include <span>

#include "engine/render/frustum.h"
#include "engine/render/gpu.h"

namespace engine {

class Camera;
class Light;
class Renderer;
struct Atmosphere;

/// One eye of a camera, or one face of a shadow map.
struct View {
  Vector3 Position;
  Matrix4 WorldToView;
  Matrix4 Projection;  ///< Already passed through ToDeviceProjection.
  Viewport Area;
};

/// Targets hold their top row first, which is upside down to GL.
inline Matrix4 ToDeviceProjection(const Matrix4& projection) { return Trs({}, {}, {1, -1, 1}) * projection; }

/// A renderer as one camera has found it.
class Drawable {
 public:
  Drawable(Renderer& renderer, const Pose& viewer);

  const Renderer& GetRenderer() const { return *Renderer_; }
  const Bounds& WorldBounds() const { return WorldBounds_; }
  const Matrix4& ToWorld() const { return ToWorld_; }
  /// Asks the renderer the first time only.
  const Mesh* Geometry() const;

 private:
  Renderer* Renderer_;
  Pose Viewer_;
  Bounds WorldBounds_;
  Matrix4 ToWorld_;
  mutable std::optional<const Mesh*> Geometry_;
};

struct CullResults {
  std::span<const Drawable* const> VisibleRenderers;
  /// All that cast shadows, in view or not.
  std::span<const Drawable* const> ShadowCasters;
};

struct LightData {
  std::span<const Light* const> VisibleLights;
  /// Into `VisibleLights`, or -1. They are never both set.
  int32_t MainLightIndex = -1;
  int32_t MainPointLightIndex = -1;
};

struct ShadowData {
  /// False when the pipeline has no shadow map, or no light in view would use it.
  bool SupportsShadows = false;
  int32_t ShadowmapWidth = 0;
  int32_t ShadowmapHeight = 0;
  float Distance = 0;  ///< Metres from the camera up to which a directional light has shadows.
};

/// What the passes are told about the camera that they draw. It lasts for that one draw.
struct RenderingData {
  const Camera& Source;
  const RenderTexture& Target;
  Pose Viewer;  ///< Between the eyes.
  std::span<const View> Views;
  CullResults Culling;
  LightData Lights;
  ShadowData Shadows;
  const Atmosphere& Surroundings;

  bool IsStereo() const { return Views.size() > 1; }
};

}  // namespace engine

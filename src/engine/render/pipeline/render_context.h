#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// What one picture has cost, over all its cameras, eyes and shadows.
struct FrameStats {
  int32_t DrawCalls = 0;
  int64_t Triangles = 0;
};

/// What the passes draw with. With no GPU it does all the same work and counting, and draws nothing.
class RenderContext {
 public:
  RenderContext();

  /// `gpu` may be null. It is used until the next call.
  void BeginFrame(Gpu* gpu);
  const FrameStats& Stats() const { return Stats_; }

  /// Values and keywords that every shader sees, until they are changed.
  PropertyBlock& Globals() { return Globals_; }
  KeywordSet& Keywords() { return Keywords_; }

  /// Makes a texture for one camera's use, which shaders see under `id`. Its memory is kept for the next.
  void CreateTemporary(PropertyId id, const RenderTextureDescriptor& descriptor);
  /// Null before it is made and after it is released.
  const RenderTexture* FindTemporary(PropertyId id) const;
  void ReleaseTemporary(PropertyId id) { Globals_.Remove(id); }

  void SetTarget(const RenderTexture& target);
  /// Colour, depth and stencil.
  void Clear(Color color = Color::Black);
  /// Each later draw is made once for every one of these.
  void SetViews(std::span<const View> views) { Views_.assign(views.begin(), views.end()); }

  /// With `within`, only those that reach into it.
  void DrawRenderers(std::span<const Drawable* const> renderers, const DrawFilter& filter,
                     const Frustum* within = nullptr);
  /// Covers each view with the material's passes; their vertices come in clip space.
  void DrawFullScreen(const Material& material);

 private:
  void UseView(const View& view);
  void Draw(const Mesh& mesh, const DrawList::Item& item, std::span<const DrawInstance> instances);

  Gpu* Gpu_ = nullptr;
  FrameStats Stats_;
  PropertyBlock Globals_;
  KeywordSet Keywords_;
  std::vector<View> Views_;
  std::vector<std::pair<PropertyId, std::shared_ptr<RenderTexture>>> Temporaries_;
  DrawList List_;
  Mesh Cover_;
};

}  // namespace engine

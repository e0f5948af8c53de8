#pragma once

#include <vector>

#include "engine/render/pipeline/rendering_data.h"

namespace engine {

/// Finds what a camera sees. Its answers are good until it is asked about the next one.
class Culler {
 public:
  void Cull(const Camera& camera, const Pose& viewer, std::span<const View> views);
  /// After Cull: every renderer in the camera's layers counts as visible, be it out of view or switched off.
  void TakeInEverything(const Camera& camera, const Pose& viewer);

  CullResults Renderers() const { return {Visible_, Casters_}; }
  LightData Lights() const;

 private:
  void SortOut(auto is_seen);
  bool Sees(const Bounds& bounds) const;

  std::vector<Frustum> Frusta_;
  std::vector<Drawable> Drawables_;
  std::vector<const Drawable*> Visible_;
  std::vector<const Drawable*> Casters_;
  std::vector<const Light*> Lights_;
};

}  // namespace engine

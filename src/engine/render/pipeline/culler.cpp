/*
 * Picks what a camera has to draw: the renderers in its layers, split into those seen and those
 * that cast shadows, and the lights that reach the view. Cull() sets up the frusta first, then
 * tests renderers and lights against them through Sees(). TakeInEverything() fills the same lists
 * without a view test. Lights() then chooses the main light from what the last Cull() kept.
 */
#include "engine/render/pipeline/culler.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

Drawable::Drawable(Renderer& renderer, const Pose& viewer)
    : Renderer_(&renderer),
      Viewer_(viewer),
      WorldBounds_(renderer.WorldBounds()),
      ToWorld_(renderer.GeometryToWorld()) {}

const Mesh* Drawable::Geometry() const {
  // Built when first asked for, so a drawable that nobody draws costs no geometry. An answer of
  // null is kept too.
  if (!Geometry_) Geometry_ = Renderer_->Geometry(Viewer_);
  return *Geometry_;
}

// The lists point into Drawables_, so that has to be complete before this runs and must not grow
// after.
void Culler::SortOut(auto is_seen) {
  Visible_.clear();
  Casters_.clear();
  for (const Drawable& drawable : Drawables_) {
    const ShadowCasting casting = drawable.GetRenderer().GetShadowCasting();
    if (casting != ShadowCasting::ShadowsOnly && is_seen(drawable.WorldBounds()))
      Visible_.push_back(&drawable);
    // Casters are not tested against the view, since an object outside it can throw a shadow into
    // it.
    if (casting != ShadowCasting::Off) Casters_.push_back(&drawable);
  }
}

void Culler::Cull(const Camera& camera, const Pose& viewer, std::span<const View> views) {
  Frusta_.clear();
  for (const View& view : views) Frusta_.emplace_back(view.Projection * view.WorldToView);

  Drawables_.clear();
  for (Renderer* renderer : Roster<Renderer>::All()) {
    if (camera.CullingMask().Contains(renderer->Owner().Layer())) Drawables_.emplace_back(*renderer, viewer);
  }
  SortOut([this](const Bounds& bounds) { return Sees(bounds); });

  Lights_.clear();
  for (const Light* light : Roster<Light>::All()) {
    const Bounds reach{light->Owner().Position(), Vector3(light->Range())};
    // A directional light shines everywhere, so its position and range say nothing about whether
    // it matters.
    if (light->Type() == LightType::Directional || Sees(reach)) Lights_.push_back(light);
  }
}

// Takes inactive renderers as well, and leaves the frusta and lights as they were.
void Culler::TakeInEverything(const Camera& camera, const Pose& viewer) {
  Drawables_.clear();
  for (const Ref<Renderer>& renderer : World::Current().FindComponents<Renderer>(Search::IncludeInactive)) {
    if (camera.CullingMask().Contains(renderer->Owner().Layer())) Drawables_.emplace_back(*renderer, viewer);
  }
  SortOut([](const Bounds&) { return true; });
}

LightData Culler::Lights() const {
  const auto first_with_shadows = [this](LightType type) {
    const auto found = std::ranges::find_if(
        Lights_, [type](const Light* light) { return light->Type() == type && light->HasShadows(); });
    return found == Lights_.end() ? -1 : static_cast<int32_t>(found - Lights_.begin());
  };
  LightData data{.VisibleLights = Lights_, .MainLightIndex = first_with_shadows(LightType::Directional)};
  // A point light is considered only if no directional light with shadows was found, so the two
  // never share the role.
  if (data.MainLightIndex == -1) data.MainPointLightIndex = first_with_shadows(LightType::Point);
  return data;
}

bool Culler::Sees(const Bounds& bounds) const {
  // Being seen in one view is enough, so the result serves all the views together; without views
  // nothing is seen.
  return std::ranges::any_of(Frusta_, [&](const Frustum& frustum) { return frustum.Intersects(bounds); });
}

}  // namespace engine

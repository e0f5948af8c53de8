/*
 * Gives texts and images a common fade and the test for whether there is anything to draw.
 * Geometry passes the product of the groups' alphas to the material as a property.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr PropertyId GroupAlphaName = "_GroupAlpha";

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("overlay", &Graphic::IsOverlay_);
  fields.Inherit<Renderer>();
}

float Graphic::GroupAlpha() const {
  float alpha = 1;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    // A disabled group is skipped, but those above it still count: 0.5 under 0.4 gives 0.2.
    if (group && group->IsEnabled()) alpha *= group->Alpha();
  }
  return alpha;
}

const Mesh* Graphic::Geometry(const Pose&) {
  const float alpha = GroupAlpha();
  // Alpha is tested first, so that a fully faded graphic does not build its shape here.
  if (alpha <= 0 || Shape().Data().Indices.empty()) return nullptr;
  EditPropertyBlock().SetFloat(GroupAlphaName, alpha);
  return &Shape();
}

void Graphic::OnCreate() {
  Renderer::OnCreate();
  EditPropertyBlock().SetFloat(GroupAlphaName, 1);  // so that coming into view takes no memory
}

}  // namespace engine

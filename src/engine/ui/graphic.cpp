#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("overlay", &Graphic::IsOverlay_);
  fields.Inherit<Renderer>();
}

float Graphic::GroupAlpha() const {
  float alpha = 1;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled()) alpha *= group->Alpha();
  }
  return alpha;
}

const Mesh* Graphic::Geometry(const Pose&) {
  const float alpha = GroupAlpha();
  if (alpha <= 0 || Shape().Data().Indices.empty()) return nullptr;
  EditPropertyBlock().SetFloat("_GroupAlpha", alpha);
  return &Shape();
}

}  // namespace engine

/*
 * Collects the projectors whose beams strike this object in a frame and passes their slot numbers
 * to its renderer. RenderProjector fills the current list as the rays hit; the next OnUpdate
 * compares it with the list of the frame before, switches off the projectors that are gone, and
 * starts an empty one. A spot therefore lasts one frame longer than its last hit.
 */
#include "game/stage/beams/render_projector_object.h"

#include <algorithm>

#include "game/stage/beams/property_name.h"

namespace game {

void RenderProjectorObject::Describe(engine::Fields<RenderProjectorObject>& fields) {
  fields.Add("_ProjectorRenderer", &RenderProjectorObject::ProjectorRenderer_);
  fields.Add("_IndicesProperty", &RenderProjectorObject::IndicesProperty_);
  fields.Add("_RenderCountProperty", &RenderProjectorObject::RenderCountProperty_);
  fields.Add("_FloatPropertyNames", &RenderProjectorObject::FloatPropertyNames_)
      .Note("the renderer's own values that are to be kept, such as animated ones");
}

void RenderProjectorObject::OnCreate() {
  IndicesPropId_ = IdOrWarn(IndicesProperty_, *this,
                            "Indicesのプロパティ名が設定されていません。RenderProjectorObject={0}");
  RenderCountPropId_ = IdOrWarn(RenderCountProperty_, *this,
                                "RenderCountのプロパティ名が設定されていません。RenderProjectorObject={0}");
}

void RenderProjectorObject::OnStart() {
  for (const std::string& name : FloatPropertyNames_) {
    if (!name.empty()) FloatPropertyIdList_.emplace_back(name);
  }
  SetProperty();
}

void RenderProjectorObject::OnUpdate() {
  for (const Ref<ReflectedLightProjector>& projector : PreviousProjectorList_) {
    if (IsListed(projector)) continue;
    if (projector) projector->ShowProjector(false);
    // Uploads the count of the hits just collected, so it has to run before the reset below. If
    // the last beam has left, that count is 0.
    SetProperty();
  }
  std::swap(PreviousProjectorList_, CurrentProjectorList_);
  CurrentProjectorList_.clear();
  // Not uploaded here: the renderer keeps its values until a hit or a lost projector changes them.
  RenderCount_ = 0;
}

void RenderProjectorObject::RenderProjector(ReflectedLightProjector& projector,
                                            const engine::RaycastHit& hit) {
  // Turns away projectors without a slot, repeated hits within one frame, and any beyond the room
  // in the list.
  if (!projector.Index() || IsListed(projector) || RenderCount_ == std::ssize(IndexList_)) return;
  projector.SetParameter(hit.Point, hit.Normal, 1);
  projector.ShowProjector(true);
  CurrentProjectorList_.emplace_back(projector);
  // With slots 3 and 7 hit in turn, the list starts 3, 7 and the count is 2. Entries past the
  // count are leftovers.
  IndexList_[RenderCount_++] = static_cast<float>(*projector.Index());
  SetProperty();
}

void RenderProjectorObject::SetProperty() {
  if (!ProjectorRenderer_) return;
  const engine::PropertyBlock& previous = ProjectorRenderer_->GetPropertyBlock();
  // The block set below is this object's own, so the values to be kept are first copied over from
  // the one in use.
  for (const engine::PropertyId id : FloatPropertyIdList_) {
    // A value that nothing has animated yet stays the material's.
    if (previous.Has(id)) CurrentMaterialProperty_.SetFloat(id, previous.GetFloat(id));
  }
  CurrentMaterialProperty_.SetFloats(IndicesPropId_, IndexList_);
  CurrentMaterialProperty_.SetInt(RenderCountPropId_, RenderCount_);
  ProjectorRenderer_->SetPropertyBlock(CurrentMaterialProperty_);
}

bool RenderProjectorObject::IsListed(const Ref<ReflectedLightProjector>& projector) const {
  return std::ranges::find(CurrentProjectorList_, projector) != CurrentProjectorList_.end();
}

}  // namespace game

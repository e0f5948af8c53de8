/*
 * Gathers the matrix, direction, start normal and colour of each projector into arrays by slot,
 * and uploads them as global shader properties. OnCreate resolves the property ids and limits the
 * list, and OnStart numbers the projectors and fills the arrays. OnLateUpdate uploads only what
 * the arrays hold, so a change in a projector reaches the shaders after UpdateProperty has run for
 * its slot.
 */
#include "game/stage/beams/light_projector_manager.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "game/stage/beams/property_name.h"

namespace game {

void LightProjectorManager::Describe(engine::Fields<LightProjectorManager>& fields) {
  fields.Add("_MatrixProperty", &LightProjectorManager::MatrixProperty_);
  fields.Add("_DirectionProperty", &LightProjectorManager::DirectionProperty_);
  fields.Add("_StartPointVectorProperty", &LightProjectorManager::StartPointVectorProperty_);
  fields.Add("_ColorProperty", &LightProjectorManager::ColorProperty_);
  fields.Add("_LightProjectors", &LightProjectorManager::LightProjectors_).Note("by slot; at most 29");
}

void LightProjectorManager::OnCreate() {
  MatrixPropId_ =
      IdOrWarn(MatrixProperty_, *this, "Matrixのプロパティ名が設定されていません。LightProjectorManager={0}");
  DirectionPropId_ = IdOrWarn(DirectionProperty_, *this,
                              "Directionのプロパティ名が設定されていません。LightProjectorManager={0}");
  StartPointVectorPropId_ =
      IdOrWarn(StartPointVectorProperty_, *this,
               "StartPointVectorのプロパティ名が設定されていません。LightProjectorManager={0}");
  ColorPropId_ =
      IdOrWarn(ColorProperty_, *this, "Colorのプロパティ名が設定されていません。LightProjectorManager={0}");
  // UpdateProperty checks an index against the list alone, so the list must not be longer than the
  // arrays. With 29 slots, a list of 31 loses its last two.
  if (LightProjectors_.size() > Matrixes_.size()) {
    Log::Error("{0} lists {1} projectors, but has slots for only {2}", Name(), LightProjectors_.size(),
               Matrixes_.size());
    LightProjectors_.resize(Matrixes_.size());
  }
}

void LightProjectorManager::OnStart() {
  for (int32_t index = 0; index < std::ssize(LightProjectors_); ++index) {
    // An empty entry still uses up its index, so the other projectors keep the slots they have in
    // the list.
    if (LightProjectors_[index]) LightProjectors_[index]->SetIndex(index);
    UpdateProperty(index);
  }
}

void LightProjectorManager::OnLateUpdate() {
  // While no projector shows, nothing is uploaded and the globals keep their last values.
  if (IsShowProjector()) SetProperty();
}

void LightProjectorManager::UpdateProperty(int32_t index) {
  // An index out of range or an empty slot leaves the arrays unchanged.
  if (index < 0 || index >= std::ssize(LightProjectors_) || !LightProjectors_[index]) return;
  const ReflectedLightProjector& projector = *LightProjectors_[index];
  Matrixes_[index] = projector.ExtractOrthoProjectorMatrix();
  // The trailing 0 fills the fourth component of the array's element.
  Directions_[index] = {projector.Direction(), 0};
  StartVectors_[index] = {projector.StartNormal(), 0};
  Colors_[index] = projector.GetColor();
}

bool LightProjectorManager::IsShowProjector() const {
  return std::ranges::any_of(LightProjectors_,
                             [](const auto& projector) { return projector && projector->IsShow(); });
}

void LightProjectorManager::SetProperty() const {
  engine::PropertyBlock& globals = engine::Global<engine::Graphics>().Globals();
  // The arrays go up whole, including the slots of hidden projectors, as soon as one projector
  // shows.
  globals.SetMatrices(MatrixPropId_, Matrixes_);
  globals.SetVectors(DirectionPropId_, Directions_);
  globals.SetVectors(StartPointVectorPropId_, StartVectors_);
  globals.SetVectors(ColorPropId_, Colors_);
}

}  // namespace game

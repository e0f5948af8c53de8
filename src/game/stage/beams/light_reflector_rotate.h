#pragma once

#include "game/frame/prelude.h"

namespace game {

/// A mirror on two axles, which keeps turning so that it sends the incoming beam along this object's forward
/// axis.
class LightReflectorRotate : public engine::Component {
 public:
  static void Describe(engine::Fields<LightReflectorRotate>& fields);

 private:
  void OnLateUpdate() override;

  Ref<Object> IncidentLight_;
  Ref<Object> XRotationObj_;
  Ref<Object> YRotationObj_;
  Vector3 LatestLightDirection_;
  Vector3 LatestSelfForward_;
};

}  // namespace game

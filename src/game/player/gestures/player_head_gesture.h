#pragma once

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"
#include "game/player/gestures/sample_window.h"

namespace game {

/// Takes a nod for yes and a shake of the head for no, while the player faces the partner. It turns its own
/// object towards her, and measures the head against that.
class PlayerHeadGesture : public engine::Component {
 public:
  enum class Result { None, Yes, No };

  static constexpr size_t SampleMaxNum = 60;  // frames

  static void Describe(engine::Fields<PlayerHeadGesture>& fields);

  /// It holds for as long as the movement is among the samples.
  Result GestureResult() const { return GestureResult_; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { GestureResult_ = Result::None; }
  int UpdatePriority() const override { return UpdateOrder::Gestures; }

  void Sample(const Object& head);
  void Judge();

  // Degrees: how far the head may face away from her, and how much movement makes an answer.
  float SubAngleLimitX_ = 40;
  float SubAngleLimitY_ = 35;
  float ThresholdAngleYes_ = 23;
  float ThresholdAngleNo_ = 50;

  Result GestureResult_ = Result::None;
  Ref<Object> LookAtTarget_;                             // the neck of the model that she had at the start
  SampleWindow<Vector2, SampleMaxNum> SubAngleSamples_;  // pitch and yaw, from the head to her
};

}  // namespace game

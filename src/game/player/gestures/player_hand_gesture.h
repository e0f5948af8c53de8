#pragma once

#include <array>
#include <string_view>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"
#include "game/player/gestures/sample_window.h"

namespace game {

/// Recognises the call: both hands shaken back and forth together, in any direction.
class PlayerHandGesture : public engine::Component {
 public:
  enum class Result { None, Shake };
  enum class Hand { Right, Left, Both };

  static constexpr size_t SampleMaxNum = 20;  // frames

  static void Describe(engine::Fields<PlayerHandGesture>& fields);

  /// Shake only in the frame in which the gesture is completed.
  Result GestureResult() const { return GestureResult_; }

  // Level logic sets these two, and they choose the sound of a completed gesture.
  bool IsProcessingGesture() const { return IsProcessingGesture_; }
  void SetProcessingGesture(bool is_processing) { IsProcessingGesture_ = is_processing; }
  bool WaitingGesture() const { return WaitingGesture_; }
  void SetWaitingGesture(bool is_waiting) { WaitingGesture_ = is_waiting; }

 private:
  static constexpr size_t RightHandIndex = 0;
  static constexpr size_t LeftHandIndex = 1;

  struct MovementInfo {
    SampleWindow<Vector3, SampleMaxNum> SubPositionSamples;

    /// The newest sample less the oldest.
    Vector3 CurrentPositionDelta() const;
  };

  struct ShakeGesture {
    int32_t MovementCount = 0;      ///< The start and each reversal.
    Vector3 DeltaAtBreakPoint;      ///< The movement when it was last counted.
    float CurrentPositionTime = 0;  ///< Seconds since then.
  };

  void OnEnable() override { HandsMovements_ = {}; }
  void OnUpdate() override;
  void OnDisable() override;
  int UpdatePriority() const override { return UpdateOrder::Gestures; }

  void FollowHand(size_t hand);
  /// True for a reversal.
  bool CountMovement(ShakeGesture& gesture, Vector3 delta) const;
  bool DetectGesture();
  void PlayShakeGestureSE(std::string_view group, float volume) const;

  Ref<Object> HandGestureSELocator_;
  Hand HandToCheck_ = Hand::Both;
  float PositionHoldTimeout_ = 0.55f;      // seconds between two counted movements
  float SqrMagnitudeThreshold_ = 0.0039f;  // square metres
  float DotProductThreshold_ = -0.0075f;
  int32_t UpDownCount_ = 4;
  int32_t MaxMovementDifference_ = 2;

  std::array<MovementInfo, 2> HandsMovements_;
  std::array<ShakeGesture, 2> ShakeGestures_;
  Result GestureResult_ = Result::None;
  bool IsProcessingGesture_ = false;
  bool WaitingGesture_ = false;
};

}  // namespace game

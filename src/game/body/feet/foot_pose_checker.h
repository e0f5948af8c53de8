#pragma once

#include <array>
#include <optional>

#include "game/body/feet/foot_pose.h"
#include "game/frame/prelude.h"

namespace game {

class IKManager;

/// Watches a walking character's feet for the moment at which one swings past the other. That is when a
/// change to the short-step animation looks right.
class FootPoseChecker {
 public:
  enum class FootPoseState { Grounding, Lifting, Landing };

  /// Takes the root and the feet from the full-body solver. Without one it never reports.
  void Initialize(IKManager& ik);
  void Reset();
  /// Once a frame.
  void Update();
  /// It keeps no log.
  void FlushLogs() const {}

  /// True in the frame of a detection and the next.
  bool IsGoodToTransit() const { return GoodPoseFrame_ > 0 && Time::FrameCount() - GoodPoseFrame_ < 2; }
  FootPose GetFootPose() const { return FootPose_; }
  void SetFootPose(FootPose pose) { FootPose_ = pose; }

 private:
  struct LegInfo {
    /// How many earlier samples count beside the newest.
    static constexpr size_t SampleCount = 5;

    void Reset();
    void GroundLeg();
    void LiftLeg();
    /// Returns the foot's rise over the samples that are kept.
    float AddSample(float move_delta_y);

    Ref<Object> Foot;
    Vector3 LastPos, MoveDelta;
    Vector3 GroundPos;                 ///< Where it was lowest while grounded.
    std::optional<float> LastGroundY;  ///< Its lowest while grounded.
    std::optional<float> LastLiftY;    ///< Its highest while in the air.
    bool IsBehindOnLift = false;
    FootPoseState State = FootPoseState::Grounding;
    std::array<float, SampleCount + 1> SampleMoveDeltaY{};  ///< Oldest first.
  };

  /// How far a world point lies ahead of the root.
  float Ahead(Vector3 point) const { return Root_->InverseTransformPoint(point).z; }
  void UpdateLegInfo(LegInfo& leg) const;
  void UpdateGrounded(LegInfo& leg, Vector3 position, float recent_rise) const;
  void UpdateAirborne(LegInfo& leg, Vector3 position, float recent_rise) const;
  void Lift(LegInfo& leg, Vector3 position) const;
  LegInfo* FindLiftedLeg();

  Ref<Object> Root_;
  LegInfo LeftLeg_, RightLeg_;
  int32_t GoodPoseFrame_ = -1;
  FootPose FootPose_ = FootPose::None;
};

}  // namespace game

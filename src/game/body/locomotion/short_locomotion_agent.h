#pragma once

#include <string_view>

#include "game/body/feet/foot_pose.h"
#include "game/frame/prelude.h"
#include "game/frame/util/logger.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// Takes a character over the last few tens of centimetres onto an exact pose, with a stepping animation.
/// It describes the goal to the animator, whose ShortLocomotionMoveCurve does the moving.
class ShortLocomotionAgent : public engine::Component {
 public:
  struct MoveRequest {
    void Release() { OnGoalStop = nullptr; }

    Vector3 GoalPosition;
    Quaternion GoalRotation;
    engine::Callback<> OnGoalStop;
    game::FootPose FootPose = game::FootPose::None;  ///< The foot that is in the air at the start.
  };
  enum class MoveState {
    Stopped,
    Started,  ///< Waiting for the animator.
    Moving,
  };

  static constexpr std::string_view ParamShortLocoFootPoseName = "Common_ShortLocoFootPose";

  static void Describe(engine::Fields<ShortLocomotionAgent>& fields);

  /// Replaces a running move, whose callback is then never called.
  void StartMove(MoveRequest request);
  /// The callback is not called. `stop_immediately` also takes back a step that has not yet begun.
  void StopMove(bool stop_immediately);
  MoveState CurrentState() const { return CurrentState_; }

  /// Metres; at or below it no short move is made. Negative for no lower bound.
  float MinDistance() const { return MinDistance_; }
  float MaxDistance() const { return MaxDistance_; }

  const Logger& GetLogger() const { return Logger_; }
  void SetLogger(const Logger& logger) { Logger_ = logger; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SetAnimatorParameters();
  void CompleteMove();

  float MinDistance_ = -1;
  float MaxDistance_ = 0.4f;
  float MoveAngleDistance_ = 0.05f;  // a goal nearer than this has no direction of its own
  engine::LayerMask LayerMask_;
  Logger Logger_;

  Ref<engine::NavMeshAgent> Agent_;
  Ref<engine::Animator> Animator_;
  MoveState CurrentState_ = MoveState::Stopped;
  MoveRequest Request_;
  bool IsAnimParamsSet_ = false;
};

}  // namespace game

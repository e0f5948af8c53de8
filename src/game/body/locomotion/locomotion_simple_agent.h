#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/body/feet/foot_pose_checker.h"
#include "game/body/locomotion/move_history.h"
#include "game/body/locomotion/move_setting_so.h"
#include "game/body/locomotion/short_locomotion_agent.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IKManager;

/// Walks a character over the navigation mesh and ends her exactly on a goal's position and facing. It never
/// slides her along the path: it tells the animator how fast to walk and turn, and takes over the root
/// motion. It sits beside the animator and moves the object of the NavMeshAgent above it, here called the
/// body. Distances to the goal are horizontal.
class LocomotionSimpleAgent : public engine::Component {
 public:
  /// One order. Positions and directions are in world space.
  struct NavigationRequest {
    Vector3 GoalPosition;
    Ref<Object> TurnTarget;                        ///< What she faces at the end.
    std::optional<Vector3> TurnForward;            ///< The final facing when there is no turn target.
    Ref<Object> FaceGoalDirectionReferenceObject;  ///< The final turn goes round by its side.
    Vector3 LookAtPos;                             ///< What she attends to on the way.
    float GoalRadius = 0;  ///< With 0 or less, a walk that stops short counts as arrival.
    bool IsHighPrecisionMode = false;
    /// Metres a frame that she is drawn to the goal while she turns and fits.
    float FixPosOnGoalTurnMin = 0;
    float FixPosOnGoalTurnMax = 0;  ///< 0 or less switches the fit off.
    std::shared_ptr<const MoveSettingSO> MoveSetting;
    bool NotMoveOnDisapplyRootMotion = false;
    engine::Callback<> OnNavigationStart;
    engine::Callback<> OnApproachSlowDown;
    engine::Callback<> OnFaceGoalDirection;
    engine::Callback<> OnGoalStop;  ///< After a hand-over the short-move agent calls it.
    bool AllowShortLocomotion = false;
    std::string Name;
  };

  /// The outcome. GoalStop, NoRouteStop and ShortLocomotion last for one frame, and Inactive follows.
  enum class AgentState { Move, GoalStop, NoRouteStop, Inactive, ShortLocomotion };
  /// The phase. Any but Stop means that a navigation runs.
  enum class NavigationState { Stop, PathPending, AgentMove, TurnToTarget, TurnToLookAt, GoalTurn, GoalFit };
  enum class MoveFacingMode { Automatic, AlwaysFaceMovingDirection, DontFaceMovingDirection };
  enum class RotationMethod { ConstantTime, MultipleOfTime, ConstantSpeed };
  enum class TurnDirection { Anticlockwise = -1, Undecided, Clockwise };

  /// How long a turn on the spot takes.
  struct RotationParams {
    static void Describe(engine::Fields<RotationParams>& fields);
    /// Seconds, for a turn of `degrees`; 1 where the values give no sensible time.
    float Duration(float degrees) const;

    RotationMethod Method = RotationMethod::ConstantTime;
    float UnitTime = 1;
    float UnitAngle = 0;
  };
  /// The thresholds bound the change of the turn value in a second.
  struct OnSpotRotateSettings {
    static void Describe(engine::Fields<OnSpotRotateSettings>& fields);

    float DecelAngle = 60;
    float AccelDirectionMultiplier = 15;
    float AccelMinSmoothThreshold = 0.4f;
    float AccelMaxSmoothThreshold = 0.6f;
    float DecelDirectionMultiplier = 3;
    float DecelMinSmoothThreshold = 0.3f;
    float DecelMaxSmoothThreshold = 0.6f;
  };
  struct HighPrecSettings {
    static void Describe(engine::Fields<HighPrecSettings>& fields);

    float GoalRadius = 0.05f;
    float FixPosOnGoalTurnMin = 0.005f;
    float FixPosOnGoalTurnMax = 0.005f;
    float FixRotOnGoalFit = 0.005f;  ///< Degrees a frame.
  };

  static constexpr float AnimatorSpeedLimit = 2;
  static constexpr float AnimatorStrafeSpeedLimit = 2;
  static constexpr float AnimatorDirectionLimit = 0.5f;
  static constexpr float GoalWarpDistanceSqr = 0.0001f;
  static constexpr float TurnAngleDeltaThreshold = 15;

  static void Describe(engine::Fields<LocomotionSimpleAgent>& fields);

  /// Replaces a running navigation. A high-precision request may be given the agent's own radius and fit
  /// steps.
  void StartNavigation(std::shared_ptr<NavigationRequest> request);
  /// She slows down to idle, over a moment or at once.
  void StopNavigation(bool stop_immediately);

  AgentState CurrentAgentState() const { return CurrentAgentState_; }
  NavigationState CurrentNavigationState() const { return CurrentNavigationState_; }
  bool IsNavigating() const { return CurrentNavigationState_ != NavigationState::Stop; }
  Ref<engine::NavMeshAgent> Agent() const { return Agent_; }
  Ref<engine::Animator> GetAnimator() const { return Animator_; }
  bool IsTurnEnd() const { return IsTurnEnd_; }

  const Logger& GetLogger() const { return Logger_; }
  void SetLogger(const Logger& logger) { Logger_ = logger; }

 private:
  enum class Motion { Movement, MovementAndRotation };

  /// A precise walk that is held up within 10 cm of its goal is still fitted onto it.
  static constexpr float NearGoalSqr = 0.01f;

  // locomotion_simple_agent.cpp: life cycle and the order of a frame
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void ResetProgress();
  void ChangeNavigationState(NavigationState state);
  bool RunPhase();
  void TakeRootMotion(bool apply) { ApplyRootMotionPosition_ = ApplyRootMotionRotation_ = apply; }
  Object& Body() const;
  float CalcRemainingSqrDistance() const;
  float GoalError() const { return std::sqrt(CalcRemainingSqrDistance()); }
  bool InGoalRadius() const { return CalcRemainingSqrDistance() <= SqrGoalRadius_; }
  bool IsAdjusted() const { return IsAdjustedRotation_ && IsAdjustedPosition_; }
  float GetAngleFromForward(Vector3 world_direction) const;
  Vector3 FacingAlong(Vector3 direction) const;
  Vector3 FinalDirection(Vector3 from) const;

  // locomotion_outcome.cpp
  void UpdateAgentState();
  void ReportFootPose(bool is_navigating) const;
  bool ShouldHandOver();
  void HandOver();
  void CheckMoveLimits();
  void PushAndCheckMoveHistory(Vector3 velocity);
  void StopWithNoRoute();

  // locomotion_path.cpp
  void PathPending();
  void DetermineMoveFacing();
  float PathDistance() const;
  void AgentMove();
  void TrackCorner();
  void ValidateNavMeshPath();
  void SlowDownOnApproach(float distance);
  void FaceGoalDirection(Vector3 from);
  void EnterGoalPhase();

  // locomotion_walk.cpp
  void HandleAgentMove(bool move_start);
  Vector3 CorrectedDesiredVelocity() const;
  void HandleStrafeMove();
  Vector3 BlendPathDirection();
  void UpdateStrafeSpeed(float path_angle);
  Vector3 StepAlongCorners(float length);
  static float SmoothingRate();
  void SmoothVelocity(Vector3 world_velocity, float largest_step);
  void WriteVelocity();
  void WriteDirection(float turns);
  float BodyTurnStep(float angle);
  float ReferencedTurnStep(float angle, float limit);
  float HeadAngle() const;
  void RotateByCode(Vector3 direction, float wanted_angle);

  // locomotion_turn.cpp
  void TurnToDirection(Vector3 forward);
  bool CheckFitAcceptableAngle(Vector3 forward, float fit_acceptable_angle);
  void SetUpRotate();
  bool UpdateRotate();
  void DriveTurn(float remaining);
  bool HasTurnReference() const { return ObjReferencedRotate_ && Request_->FaceGoalDirectionReferenceObject; }
  void DetermineFaceGoalTurnDirection(bool use_agent_forward);
  void GoalTurn();
  void SetupGoalAdjustedPosition();
  void GoalFit();

  // locomotion_root_motion.cpp
  void OnAnimatorMove();
  void FollowAgent();
  Vector3 StopAtGoal(Vector3 position) const;
  Vector3 DrawToGoal(Vector3 position) const;
  bool SettleOnFloor();
  bool RecalcBaseOffset();
  void CalcBaseOffset(Vector3 position_on_nav_mesh);
  bool SlowDownToIdle(Motion motion, float slow_down_rate, bool smooth_rate_by_time);
  engine::Sequence CoSlowdown();
  void FadeGrounder(bool enabled);
  engine::Sequence CoGrounderRigIK(bool enabled);

  template <class... Args>
  void Trace(std::string_view pattern, const Args&... args) const {
    Logger_.Write(engine::LogType::Info, pattern, args...);
  }
  template <class... Args>
  void Warn(std::string_view pattern, const Args&... args) const {
    Logger_.Write(engine::LogType::Warning, pattern, args...);
  }

  // Settings: metres, seconds and degrees unless a name says otherwise.
  bool UseShortLocomotion_ = false;
  bool UseFootPoseChecker_ = false;
  float MoveTimeout_ = 60;
  bool ControlKinematic_ = true;
  float FitAcceptableAngleOnStart_ = 0;
  float FitAcceptableAngleOnGoal_ = 0;
  RotationParams RotationSetting_;
  bool TurnAndMove_ = false;
  float LookAtForwardAngle_ = 120;
  float PartnerProximityRadius_ = 2;
  float EndStrafeTime_ = 1;
  MoveFacingMode FacingOnMove_ = MoveFacingMode::Automatic;
  float PathCorrectionRadiansDelta_ = 1;
  float PathCorrectionMinDistance_ = 0.05f;
  float BaseOffsetRecalcDist_ = 0.01f;
  float MaxBaseOffsetStepValue_ = 0.001f;
  float HighPrecisionGoalFitTime_ = 1.8f;
  bool RotateByCode_ = true;
  float RotateByCodeAngleThreshold_ = 120;
  float RotateByCodeSpeedThreshold_ = 0;
  OnSpotRotateSettings OnSpotRotateSettings_;
  bool ObjReferencedRotate_ = true;
  bool OverrideHighPrecFlag_ = true;
  HighPrecSettings OverrideHighPrecSettings_;
  float HeadDirectionTurnAngleThreshold_ = 150;
  float BodyToHeadAngleThreshold_ = 5;

  // The character
  Logger Logger_;
  Ref<engine::NavMeshAgent> Agent_;
  Ref<engine::Rigidbody> Rigidbody_;
  Ref<engine::Animator> Animator_;
  Ref<IKManager> CharacterIK_;
  Ref<ShortLocomotionAgent> ShortLocoAgent_;
  std::optional<FootPoseChecker> FootPoseChecker_;
  engine::LayerMask LayerMask_;
  int32_t AreaMask_ = 0;

  // The order and how far it has got
  std::shared_ptr<NavigationRequest> Request_;
  std::shared_ptr<const MoveSettingSO> MoveSetting_;
  AgentState CurrentAgentState_ = AgentState::Inactive;
  NavigationState CurrentNavigationState_ = NavigationState::Stop;
  bool IsFirstStep_ = true;  // of the phase
  float NavigationStateTime_ = 0;
  float TotalNavigationTime_ = 0;
  float SqrGoalRadius_ = 0;
  bool HasGoalTurnTarget_ = false;
  bool AllowShortLocomotion_ = false;
  bool IsGoalReached_ = false;
  bool IsMoveLimitReached_ = false;  // the walk stopped short
  bool IsAdjustedRotation_ = false;
  bool IsAdjustedPosition_ = false;
  std::optional<float> GoalFitTimeout_;

  // The path
  std::vector<Vector3> NavMeshPath_;
  size_t PathIndex_ = 0;
  Vector3 PathCurrCorner_;
  Vector3 PathCurrDir_;
  std::optional<Vector3> PathNextCorner_;
  std::optional<Vector3> PathNextDir_;
  float RotationLerpTimer_ = 0;  // 0..1, from the last segment's direction to this one's

  // The walk
  Vector3 Velocity_;  // what the animator is told, in the body's space
  bool UseStrafe_ = false;
  float StrafeTime_ = 0;
  float CurrentStrafeSpeed_ = 0;
  float SlowDownRadius_ = 0;
  int32_t ApproachSlowDownLevel_ = 0;  // 0 to 3
  float TargetSlowDownSpeed_ = 0;
  MoveHistory History_;
  bool IsIdle_ = true;

  // Turning
  bool IsTurnEnd_ = false;
  bool IsFaceGoalDirection_ = false;
  bool FaceGoalTurnClockwise_ = false;
  float PrevTurnAngleDelta_ = 0;
  TurnDirection HeadTurnDirection_ = TurnDirection::Undecided;
  Quaternion AdjustInitialLocalRot_;
  Quaternion GoalLocalRot_;
  float RotateAngle_ = 0;
  float ElapsedAdjustRotationTime_ = 0;
  float TotalAdjustRotationTime_ = 1;
  float SmoothDeltaDirection_ = 0;

  // Root motion and the floor
  bool ApplyRootMotionPosition_ = true;
  bool ApplyRootMotionRotation_ = true;
  Vector3 PrevBaseOffsetPos_;
  float TargetBaseOffset_ = 0;  // of the floor above the navigation mesh
  float TargetBaseY_ = 0;       // the floor's height
  engine::SequenceHandle CoroutineSlowdown_;
  engine::SequenceHandle CoroutineGrounderRigIK_;
};

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/prelude.h"

namespace game {

/// Moves the phantom or the partner as the battle's timelines ask. A move and a turn may run together, and
/// advance only while the animation allows; a sync excludes both. While it is enabled on the partner, her two
/// AIs are off.
class PhantomBattle_ActionController : public engine::Component {
 public:
  enum class EaseType : int32_t {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
  };
  /// As seen from above. Auto takes the short way.
  enum class Direction : int32_t { Auto, Clockwise, AntiClockwise };
  enum class TurnLocatorType : int32_t {
    LocatorFit,  ///< Takes the locator's rotation.
    Target,      ///< Faces the locator.
  };

  static constexpr std::string_view MoveableAnimatorStateTag = "PhantomBattleMove";
  static constexpr int32_t MoveableAnimatorStateTagHash = engine::StringToHash(MoveableAnimatorStateTag);
  static constexpr int32_t AnimatorLayerIndex = 0;

  static void Describe(engine::Fields<PhantomBattle_ActionController>& fields);
  static float Ease(float start, float end, float time, EaseType ease_type);

  // Durations are seconds. A move or a turn follows its locator, and ends where it is when that is gone.
  void RequestMove(Ref<Object> locator, float duration, EaseType ease_type);
  void RequestTurn(Ref<Object> locator, float duration, TurnLocatorType turn_type, EaseType ease_type,
                   Direction direction);
  /// Follows `parent`, with the owner's physics paused: for `interpolate_time` it closes the share
  /// `interpolate_rate` of the gap in each frame, and from then on all of it.
  void RequestSync(Ref<Object> parent, float interpolate_time, float interpolate_rate);

  // Each warns when there is nothing to stop.
  void StopMove();
  void StopTurn();
  void StopSync();
  /// Stops whatever runs.
  void StopAll();

  bool IsMoving() const { return Move_.IsRunning; }
  bool IsTurning() const { return Turn_.IsRunning; }
  bool IsSyncing() const { return IsSyncing_; }

 private:
  /// What a move and a turn have in common.
  struct Tween {
    /// Counts this frame, and answers the eased share of the way.
    float Advance();
    bool IsDue() const { return Duration <= Time; }

    bool IsRunning = false;
    Ref<Object> Locator;
    float Duration = 0;
    EaseType Easing = EaseType::Linear;
    engine::Pose Origin;
    float Time = 0;  ///< Only moveable time counts.
  };

  void OnCreate() override;
  void OnEnable() override { SetOwnerAIEnabled(false); }
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  /// A request needs an owner and a goal; one without changes nothing.
  bool Accepts(const Ref<Object>& goal, std::string_view verb) const;
  bool IsMoveable() const;
  void SetOwnerAIEnabled(bool enabled) const;
  void UpdateMove();
  void UpdateTurn();
  void PausePhysics();
  void ResumePhysics();

  /// The pattern's {0} is the frame, and {1} the owner's type.
  template <class... Args>
  void Trace(std::string_view pattern, const Args&... args) const {
    if (IsDebug_) Log::Info(pattern, Time::FrameCount(), OwnerType_, args...);
  }

  bool IsDebug_ = false;

  std::string_view OwnerType_;  // empty on an object that is neither the partner nor the phantom
  Ref<engine::Animator> OwnerAnimator_;
  Tween Move_;
  Tween Turn_;
  TurnLocatorType TurnType_ = TurnLocatorType::LocatorFit;
  Direction TurnDirection_ = Direction::Auto;

  bool IsSyncing_ = false;
  Ref<Object> SyncParentTransform_;
  float SyncTime_ = 0;
  float SyncInterpolateTime_ = 0;
  float SyncInterpolateRate_ = 0;
  std::vector<Ref<engine::Rigidbody>> PausedRigidbodies_;
  std::vector<Ref<engine::Collider>> PausedColliders_;
};

}  // namespace game

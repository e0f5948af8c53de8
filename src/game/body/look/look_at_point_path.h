#pragma once

#include <optional>
#include <string>

#include "engine/core/curve.h"
#include "game/frame/prelude.h"
#include "game/frame/util/logger.h"

namespace game {

/// Swings one look point round a character to a new target: it speeds up, cruises and slows down, and
/// keeps clear of the character itself.
class LookAtPointPath {
 public:
  explicit LookAtPointPath(std::string name = {}) : Name_(std::move(name)) {}

  /// Speeds are in degrees a second, except for `y_max_speed` in metres. With no sense it turns the shorter
  /// way.
  void CreatePath(const Object& owner, Vector3 source_pos, Vector3 target_pos, float angular_max_speed,
                  float angular_accel, float y_max_speed, std::optional<bool> is_clockwise);
  /// Moves the point by one frame. `target_pos` may have drifted from the planned one.
  void Update(Vector3& look_point, float speed, Vector3 target_pos);
  /// Drops the waypoint; the speed profile runs on.
  void Clear() { Path_.reset(); }

  /// The detour that still lies ahead.
  const std::optional<Vector3>& Path() const { return Path_; }
  std::optional<bool> IsClockwise() const { return IsClockwise_; }
  float TotalTime() const { return TotalTime_; }

  void SetLogger(const Logger& logger) { Logger_ = logger; }
  bool DebugLog = false;

 private:
  bool IsAgainstSense(float turn) const { return IsClockwise_ && (*IsClockwise_ ? turn < 0 : turn > 0); }
  /// 0..360
  float AngleToTurn() const;
  std::optional<Vector3> PlanDetour(const Object& owner, float angle) const;
  void PlanTiming(float angle, float max_speed, float accel, float y_max_speed);
  void LogPlan() const;

  std::string Name_;
  std::optional<Vector3> Path_;
  Vector3 SourcePos_, TargetPos_;
  Vector3 RefOwnerPos_;  ///< The centre of the arc, at height 0.
  engine::Curve Curve_;  ///< Degrees a second over the seconds since planning; empty until the first plan.
  std::optional<bool> IsClockwise_;
  float ElapsedTime_ = 0, TotalTime_ = 0;
  Logger Logger_;
};

}  // namespace game

/*
 * Swings a look point round its owner on an arc whose angular speed follows a planned curve.
 * CreatePath fixes the centre, an optional waypoint and the speed curve; Update then reads the
 * curve by elapsed time, turns the level offset towards the waypoint or target, and eases the
 * height separately. Once the planned time is over, the point simply closes in on the live target.
 * Angles about the up axis count as clockwise when positive.
 */
#include "game/body/look/look_at_point_path.h"

#include <algorithm>

#include "game/frame/util/easing.h"
#include "game/frame/util/math_utils.h"

namespace game {

using engine::Flat;

namespace {

/// Metres. A straight move that would pass the owner closer than this goes by a waypoint this far out.
constexpr float DetourRadius = 3;
/// Square metres. A waypoint counts as passed once a frame's step is shorter.
constexpr float WaypointStepSqr = 0.01f;

/// Turns a level vector towards `goal` by at most `degrees` (away from it if negative), and brings its length
/// nearer to the goal's by at most `metres`.
Vector3 SwingTowards(Vector3 offset, Vector3 goal, float degrees, float metres) {
  // Degrees. Within this angle the direction counts as reached and only the distance is still
  // closed.
  constexpr float in_line = 0.25f;
  const float angle = engine::SignedAngle(offset, goal, Axis::Up);
  if (std::abs(angle) < in_line) return engine::MoveTowards(offset, goal, metres);
  // The cap at the remaining angle prevents overshooting: with 10 degrees left, a step of 15
  // becomes 10. A negative step passes through unchanged and turns away from the goal, which is
  // how the longer way round begins.
  const Quaternion turn =
      engine::AngleAxis(std::min(degrees, std::abs(angle)) * engine::Sign(angle), Axis::Up);
  return turn * engine::Normalized(offset) *
         engine::MoveTowards(engine::Length(offset), engine::Length(goal), metres);
}

}  // namespace

void LookAtPointPath::CreatePath(const Object& owner, Vector3 source_pos, Vector3 target_pos,
                                 float angular_max_speed, float angular_accel, float y_max_speed,
                                 std::optional<bool> is_clockwise) {
  SourcePos_ = source_pos;
  TargetPos_ = target_pos;
  if (engine::Same(source_pos, target_pos)) return;
  if (angular_max_speed <= 0 || angular_accel <= 0 || y_max_speed <= 0) return;
  IsClockwise_ = is_clockwise;
  // The centre stays where the owner stood at planning, even if the owner walks on during the
  // swing.
  RefOwnerPos_ = Flat(owner.Position());
  const float angle = AngleToTurn();
  Path_ = PlanDetour(owner, angle);
  PlanTiming(angle, angular_max_speed, angular_accel, y_max_speed);
  if (DebugLog) LogPlan();
}

float LookAtPointPath::AngleToTurn() const {
  const float shorter = MathUtils::SignedAngleY(SourcePos_ - RefOwnerPos_, TargetPos_ - RefOwnerPos_);
  // With a shorter turn of 90 and a counterclockwise sense, the way round is 270.
  return IsAgainstSense(shorter) ? 360 - std::abs(shorter) : std::abs(shorter);
}

std::optional<Vector3> LookAtPointPath::PlanDetour(const Object& owner, float angle) const {
  const Vector3 source = Flat(SourcePos_) - RefOwnerPos_, target = Flat(TargetPos_) - RefOwnerPos_;
  const Vector3 segment = target - source;
  if (engine::IsZero(segment)) return std::nullopt;
  // Finds where the straight line passes closest to the owner. From (-4, 0, 1) to (4, 0, 1) around
  // the origin, along is 0.5 and nearest is (0, 0, 1), which is inside the radius, so a waypoint
  // is needed.
  const float along = engine::Dot(-source, segment) / engine::SqrLength(segment);
  const Vector3 nearest = source + segment * along;
  if (along < 0 || along > 1 || engine::SqrLength(nearest) >= DetourRadius * DetourRadius)
    return std::nullopt;

  const auto is_behind = [&](Vector3 point) { return engine::Angle(point, Flat(owner.Forward())) > 90; };
  Vector3 direction = owner.Forward();
  // Going by the front does not suit a turn of about half a circle or an end behind the owner. The
  // waypoint then lies on the side where the line already passes, or beside the owner if the line
  // runs right through it.
  if ((angle > 170 && angle < 190) || is_behind(source) || is_behind(target)) {
    const Vector3 side = IsClockwise_.value_or(false) ? owner.Right() : -owner.Right();
    direction = engine::IsZero(nearest) ? side : engine::Normalized(nearest);
  }
  const Vector3 waypoint = Flat(direction) * DetourRadius;
  const float before = engine::Distance(source, waypoint), after = engine::Distance(waypoint, target);
  const float height = engine::Lerp(SourcePos_.y, TargetPos_.y, engine::Progress(before, before + after));
  return RefOwnerPos_ + waypoint + Axis::Up * height;
}

void LookAtPointPath::PlanTiming(float angle, float max_speed, float accel, float y_max_speed) {
  // The ramp ends at top speed, or halfway through a turn too short to reach it. For 90 degrees at
  // 60 a second and an acceleration of 120, ramp is 0.5 and cruise 1: 15 + 60 + 15 degrees in 2
  // seconds.
  float ramp = std::min(max_speed / accel, std::sqrt(angle / accel));
  float cruise = ramp < max_speed / accel ? 0 : std::max(0.0f, (angle - accel * ramp * ramp) / max_speed);
  TotalTime_ = 2 * ramp + cruise;

  // A turn that would end before the change of height does is slowed down to last as long.
  const float height_time = std::abs(TargetPos_.y - SourcePos_.y) / y_max_speed;
  if (height_time > TotalTime_) {
    const float half = height_time / 2;
    // The smaller root of accel * ramp * (height_time - ramp) = angle, which keeps the
    // acceleration and lowers the peak. Stretching the 90 degrees above to 3 seconds gives a ramp
    // of about 0.28 and a peak of about 33.
    ramp = half - std::sqrt(std::max(half * half - angle / accel, 0.0f));
    cruise = height_time - 2 * ramp;
    TotalTime_ = height_time;
  }

  const float peak = accel * ramp;
  std::vector<engine::Curve::Key> keys{{0, 0, 0, accel}, {ramp, peak, accel, cruise > 0 ? 0 : -accel}};
  // Without a cruise this key would fall on the same time as the one before it.
  if (cruise > 0) keys.push_back({std::min(ramp + cruise, TotalTime_), peak, 0, -accel});
  keys.push_back({TotalTime_, 0, -accel, 0});
  Curve_ = engine::Curve(std::move(keys));
  ElapsedTime_ = 0;
}

void LookAtPointPath::LogPlan() const {
  const std::string waypoints = Path_ ? engine::Format("{0}", *Path_) : "なし";
  const std::string_view sense = !IsClockwise_ ? "" : *IsClockwise_ ? "時計回り" : "反時計回り";
  Logger_.Write(engine::LogType::Info, "{0} {1}注視： {2} → {3} 経過点： {4} {5} Time {6}",
                Time::FrameCount(), Name_, SourcePos_, TargetPos_, waypoints, sense, TotalTime_);
}

void LookAtPointPath::Update(Vector3& look_point, float speed, Vector3 target_pos) {
  if (Curve_.IsEmpty()) return;
  const float delta = Time::Delta();
  ElapsedTime_ += delta;
  const float angular_speed = ElapsedTime_ >= TotalTime_ ? 0 : Curve_.Evaluate(ElapsedTime_);
  if (engine::Approximately(angular_speed, 0)) {
    // Here `speed` is a fraction of the gap per second; in the swing below it is metres per
    // second.
    look_point = engine::Lerp(look_point, target_pos, speed * delta);
    return;
  }

  const Vector3 offset = Flat(look_point - RefOwnerPos_),
                goal = Flat(Path_.value_or(target_pos) - RefOwnerPos_);
  // The signed angle gives the shorter way. If that is against the chosen sense, the step turns
  // negative until the offset has passed the point opposite the goal; from there the shorter way
  // agrees with the sense.
  const float step =
      angular_speed * delta * (IsAgainstSense(MathUtils::SignedAngleY(offset, goal)) ? -1.0f : 1.0f);
  const Vector3 moved = SwingTowards(offset, goal, step, speed * delta);
  look_point = RefOwnerPos_ + moved;
  // The height runs between the planned ends, so a drift in target_pos is only made up once the
  // swing is over.
  look_point.y =
      Easing::EaseInOutSine(SourcePos_.y, TargetPos_.y, engine::Progress(ElapsedTime_, TotalTime_));
  if (engine::SqrLength(moved - offset) < WaypointStepSqr) Path_.reset();
}

}  // namespace game

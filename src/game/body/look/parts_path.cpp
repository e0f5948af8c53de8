/*
 * Plans the three look-point paths towards one target and chooses the sense of each turn. The
 * signed angles of all parts are measured first, because FollowsEyes compares a part's turn with
 * that of the eyes.
 */
#include "game/body/look/parts_path.h"

namespace game {

void PartsPath::CreatePath(const Object& owner, const PartsVector3& look_point, Vector3 target_pos,
                           const PartsFloat& angular_max_speed, const PartsFloat& angular_accel,
                           const PartsFloat& y_max_speed) {
  const Vector3 origin = owner.Position();
  PartsFloat turns;
  for (size_t part = 0; part < Count; ++part) {
    turns[part] = engine::SignedAngle(look_point[part] - origin, target_pos - origin, Axis::Up);
  }
  if (DebugLog()) {
    Log::Info("HeadToTarget = {0} / EyesToTarget = {1} / HeadToEyes = {2}", turns.Head, turns.Eyes,
              turns.Head - turns.Eyes);
    Log::Info("BodyToTarget = {0} / EyesToTarget = {1} / BodyToEyes = {2}", turns.Body, turns.Eyes,
              turns.Body - turns.Eyes);
  }
  for (size_t part = 0; part < Count; ++part) {
    // A turn of exactly 0 counts as clockwise.
    const bool is_clockwise = (FollowsEyes(part, turns) ? turns.Eyes : turns[part]) >= 0;
    (*this)[part].CreatePath(owner, look_point[part], target_pos, angular_max_speed[part],
                             angular_accel[part], y_max_speed[part], is_clockwise);
  }
}

bool PartsPath::FollowsEyes(size_t part, const PartsFloat& turns) const {
  // Eyes that are almost on the target have no sense worth copying.
  if (std::abs(turns.Eyes) <= LookDirectionAngleMinThreshold.Eyes) return false;
  const float turn = std::abs(turns[part]);
  // With a head maximum of 120, a head at -170 and eyes at 170, the head takes the eyes' sense and
  // turns 190 clockwise. Between the two thresholds a part follows only if its turn is close
  // enough to the eyes'.
  return turn > LookDirectionAngleMaxThreshold[part] ||
         (turn > LookDirectionAngleMinThreshold[part] &&
          std::abs(turns[part] - turns.Eyes) <= LookDirectionAngleMaxThreshold.Eyes);
}

void PartsPath::Clear() {
  for (size_t part = 0; part < Count; ++part) (*this)[part].Clear();
}

void PartsPath::SetLogger(const Logger& logger) {
  for (size_t part = 0; part < Count; ++part) (*this)[part].SetLogger(logger);
}

}  // namespace game

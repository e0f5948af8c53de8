#pragma once

#include "game/body/look/look_at_point_path.h"
#include "game/body/look/parts.h"

namespace game {

/// The paths of a character's three look points. It picks their senses together, so that head and body do
/// not turn one way while the eyes turn the other.
class PartsPath : public Parts<LookAtPointPath> {
 public:
  PartsPath() : Parts{LookAtPointPath("Body"), LookAtPointPath("Head"), LookAtPointPath("Eyes")} {}

  void CreatePath(const Object& owner, const PartsVector3& look_point, Vector3 target_pos,
                  const PartsFloat& angular_max_speed, const PartsFloat& angular_accel,
                  const PartsFloat& y_max_speed);
  void Clear();

  void SetLogger(const Logger& logger);
  bool DebugLog() const { return Body.DebugLog; }
  void SetDebugLog(bool on) { Body.DebugLog = Head.DebugLog = Eyes.DebugLog = on; }

  // Degrees. A part with less to turn than its minimum goes its own way; with more than its maximum, the
  // eyes'.
  PartsFloat LookDirectionAngleMinThreshold, LookDirectionAngleMaxThreshold;

 private:
  bool FollowsEyes(size_t part, const PartsFloat& turns) const;
};

}  // namespace game

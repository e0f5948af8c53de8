#pragma once

#include <vector>

#include "game/stage/rails/rail_path.h"

namespace game {

/// Runs a body once along the path that the track has when this starts, and leaves it at the end.
class Train : public engine::Component {
 public:
  static void Describe(engine::Fields<Train>& fields);

  /// Metres a second.
  float Speed() const { return Speed_; }
  void SetSpeed(float speed) { Speed_ = speed; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Place(Vector3 position, Vector3 heading);

  Ref<Object> Train_;
  Ref<RailPath> RailPath_;
  float Speed_ = 0.5f;

  std::vector<RailPath::Point> RailPoints_;
  float MovedDistance_ = 0;
  float LastCheckDistance_ = 0;  // along the path, to the start of the segment that the train is on
  size_t LastCheckIndex_ = 0;
};

}  // namespace game

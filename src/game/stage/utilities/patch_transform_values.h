#pragma once

#include "game/frame/prelude.h"

namespace game {

/// Holds its object's local position or rotation at given values, or only repairs those that have run wild.
class PatchTransformValues : public engine::Component {
 public:
  enum class UpdateTiming { Update, LateUpdate };

  static void Describe(engine::Fields<PatchTransformValues>& fields);

 private:
  void OnUpdate() override {
    if (UpdateTiming_ == UpdateTiming::Update) Patch();
  }
  void OnLateUpdate() override {
    if (UpdateTiming_ == UpdateTiming::LateUpdate) Patch();
  }

  void Patch();
  /// What to write in place of `value`, if anything.
  std::optional<Vector3> Patched(Vector3 value, Vector3 fix, float threshold, std::string_view warning) const;

  UpdateTiming UpdateTiming_ = UpdateTiming::Update;
  bool IsFixOnInvalidValuesOnly_ = false;
  bool IsFixPosition_ = false;
  Vector3 LocalPosition_;
  float LargePosValueThreshold_ = 1e9f;
  bool IsFixRotation_ = false;
  Vector3 LocalRotation_;
  float LargeRotValueThreshold_ = 1e9f;
};

}  // namespace game

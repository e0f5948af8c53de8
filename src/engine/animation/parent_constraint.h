#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct ConstraintSource {
  static void Describe(Fields<ConstraintSource>& fields);

  Ref<Object> Source;
  float Weight = 1;
};

/// Moves its object as if it were a child of the weighted mean of its sources, without re-parenting it.
class ParentConstraint : public Component {
 public:
  static void Describe(Fields<ParentConstraint>& fields);

  const std::vector<ConstraintSource>& Sources() const { return Sources_; }
  void SetSources(std::vector<ConstraintSource> sources) { Sources_ = std::move(sources); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  /// After everything that poses bones.
  int LateUpdatePriority() const override { return 100; }

  std::vector<ConstraintSource> Sources_;
  float Weight_ = 1;  ///< Between the local pose that the object was created with (0) and the sources (1).
  Vector3 PositionOffset_;  ///< Along the sources' axes.
  Quaternion RotationOffset_;
  Pose Rest_;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "game/body/springs/spring_bone.h"
#include "game/frame/frame_order.h"

namespace game {

/// Steps a model's spring bones once a frame, after its animation and IK.
class SpringManager : public engine::Component {
 public:
  /// A run of bones, each the child of the one before.
  struct Segment {
    Ref<Object> Root;  ///< The parent of the first.
    std::vector<Ref<SpringBone>> Bones;
  };

  static void Describe(engine::Fields<SpringManager>& fields);

  /// Puts every bone back to rest, as after a teleport.
  void Reset();
  /// Spreads the two forces along their curves, from the first bone of the list to the last.
  void UpdateParameters();

  const std::vector<Segment>& Segments() const { return Segments_; }

  float DynamicRatio = 1;  ///< 0 switches the springs off.

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  int LateUpdatePriority() const override { return LateOrder::Springs; }

  void BuildSegments();

  float StiffnessForce_ = 0;
  engine::Curve StiffnessCurve_;
  float DragForce_ = 0;
  engine::Curve DragCurve_;
  std::vector<Ref<SpringBone>> SpringBones_;  ///< Parents before their children.
  std::optional<ParallelSpringBone> ParallelSpringBone_;
  std::vector<Segment> Segments_;
};

}  // namespace game

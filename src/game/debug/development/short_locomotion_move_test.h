#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "game/partner/partner.h"

namespace game {

/// Drives the partner's short move by hand, to tune its animation, and logs how far off she ends.
class ShortLocomotionMoveTest : public engine::Component {
 public:
  enum class MoveState { Stopped, Started, Moving };

  static void Describe(engine::Fields<ShortLocomotionMoveTest>& fields);

  MoveState State() const { return State_; }
  void SetMove(bool move) { Move_ = move; }
  void SetReset(bool reset) { Reset_ = reset; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void StartMove();
  void StopMove();
  /// The cursor would be steered by a thumbstick, which these controllers do not report.
  void EndFreeMove();
  engine::Sequence CoReset();
  float DistanceToTarget() const;

  std::shared_ptr<engine::AnimatorController> AnimCtrl_;
  Ref<Object> InitLocator_;
  Ref<Object> FreeMoveLocator_;
  std::string FreeMoveInstruction_;
  Ref<Object> Target_;
  bool Move_ = false;
  bool Reset_ = false;

  Ref<Partner> Partner_;
  Ref<engine::Animator> Anim_;
  MoveState State_ = MoveState::Stopped;
  bool IsFreeMoveMode_ = false;
  Ref<engine::LineRenderer> FreeMoveLocatorLineRenderer_;
};

}  // namespace game

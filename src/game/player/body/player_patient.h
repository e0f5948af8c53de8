#pragma once

#include "game/frame/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerIK;

/// A second chained body, which restarts its own animator when its IK finds that stalled.
class PlayerPatient : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerPatient>& fields);

 private:
  void OnUpdate() override;
  engine::Sequence CoRebind();

  Ref<engine::Animator> BodyAnimator_;
  Ref<PlayerIK> IK_;
  engine::SequenceHandle RequestRebind_;
};

}  // namespace game

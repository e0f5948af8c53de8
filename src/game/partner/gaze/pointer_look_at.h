#pragma once

#include "game/partner/gaze/look_at_proximity_object.h"
#include "game/player/pointer/player_pointer.h"

namespace game {

class Partner;

/// Leads the partner's gaze along the player's beam, by moving a proximity object from its start to its end.
/// The pointer shows this component's object; it hides itself when it is done.
class PointerLookAt : public engine::Component {
 public:
  enum class State : int32_t { Inactive, AtPlayer, Moving, AtPointerEnd };

  static void Describe(engine::Fields<PointerLookAt>& fields);

  State CurrentState() const { return CurrentState_; }

 private:
  void OnEnable() override { Inactivate(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { Inactivate(); }

  void Inactivate();
  void EndSequence();
  void ChangeState(State state);
  void CheckPartnerVision();
  void UpdateAtPlayer();
  /// The beam's end, or where that last was.
  Vector3 TrackPointerEnd();
  /// Moves the look object for `time` seconds. True when it has arrived, or would enter her head.
  bool UpdateLookAtPos(Vector3 pos, float time);

  float DelayAtPlayer_ = 0.5f;
  float MoveSpeed_ = 10;  // metres a second
  float DelayAtPointerEnd_ = 2;
  Ref<PlayerPointer> Pointer_;
  Ref<LookAtProximityObject> LookAtObject_;

  State CurrentState_ = State::Inactive;
  float StateTimer_ = 0;
  Ref<Partner> Partner_;
  Vector3 LastPointerEndPos_;
};

}  // namespace game

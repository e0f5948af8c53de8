/*
 * Carries out the steps by which a state machine runs a battle. The instant actions do their work
 * in one Act: they pass a phase change to the manager, pause or resume a timeline, or send one of
 * two events after a timing test. Moving to a locator takes longer, so OnEnter makes the requests
 * and OnUpdate waits for the controller. An action that lacks an object it needs logs a warning
 * and does not stop the state machine.
 */
#include "game/stage/battle/battle_actions.h"

#include <algorithm>

#include "game/scripting/timelines/playable_director_state.h"

namespace game {
namespace {

// Keeps the division in PhantomBattleMoveToLocator from meeting a zero or negative speed. At a
// Velocity of 0, a distance of 2 metres takes 200 seconds.
constexpr float MinVelocity = 0.01f;

void WarnOfMissing(const engine::FsmAction& action, std::string_view what) {
  Log::Warning("{0} has no {1} (SceneObject={2} State={3})", action.Name(), what, action.OwnerName(),
               action.StateName());
}

}  // namespace

void PhantomBattleStartEvent::Describe(engine::Fields<PhantomBattleStartEvent>& fields) {
  fields.Add("Manager", &PhantomBattleStartEvent::Manager_);
}

void PhantomBattleStartEvent::Act() {
  if (!Manager_) return WarnOfMissing(*this, "manager");
  Manager_->StartEvent();
}

void PhantomBattleSetSuccess::Describe(engine::Fields<PhantomBattleSetSuccess>& fields) {
  fields.Add("Manager", &PhantomBattleSetSuccess::Manager_);
  fields.Add("EventPhase", &PhantomBattleSetSuccess::EventPhase_);
}

void PhantomBattleSetSuccess::Act() {
  if (!Manager_) return WarnOfMissing(*this, "manager");
  Manager_->SetSuccess(EventPhase_);
}

void PausePhantomBattle::Describe(engine::Fields<PausePhantomBattle>& fields) {
  fields.Add("TimelineObject", &PausePhantomBattle::TimelineObject_);
  fields.Add("PauseFlag", &PausePhantomBattle::PauseFlag_);
}

void PausePhantomBattle::Act() {
  const auto director = TimelineObject_.Find<engine::PlayableDirector>();
  if (!director)
    return Log::Warning("タイムラインを持っていません (SceneObject={0} State={1})", OwnerName(), StateName());
  auto* tag = director->Owner().GetComponent<PlayableDirectorState>();
  // The tag is added at the first pause or resume and used again afterwards. It sits beside the
  // director, on the same object.
  if (!tag) tag = &director->Owner().AddComponent<PlayableDirectorState>();
  if (PauseFlag_.Value()) {
    // Set before Pause, so that the tag already stands when the clips learn of the pause.
    // PhantomBattleSyncTransformBehaviour must tell a pause from the end of its clip.
    tag->SetState(PlayableDirectorState::State::Pause);
    director->Pause();
  } else {
    tag->SetState(PlayableDirectorState::State::Playing);
    director->Resume();
  }
}

void PhantomBattleCheckStateTiming::Describe(engine::Fields<PhantomBattleCheckStateTiming>& fields) {
  using Self = PhantomBattleCheckStateTiming;
  fields.Add("AnimatorObject", &Self::AnimatorObject_);
  fields.Add("LayerNo", &Self::LayerNo_);
  fields.Add("StateName", &Self::StateName_);
  fields.Add("SuccessStateNormalizedTimeStart", &Self::SuccessStateNormalizedTimeStart_);
  fields.Add("SuccessStateNormalizedTimeEnd", &Self::SuccessStateNormalizedTimeEnd_);
  fields.Add("SucceededEvent", &Self::SucceededEvent_);
  fields.Add("FailedEvent", &Self::FailedEvent_);
}

bool PhantomBattleCheckStateTiming::IsInTime() const {
  const auto animator = AnimatorObject_.Find<engine::Animator>();
  if (!animator) {
    WarnOfMissing(*this, "animator");
    return false;
  }
  // A blend counts as a failure even if the current state is the wanted one and its time is within
  // the window.
  if (animator->IsInTransition(LayerNo_)) {
    Log::Info("[NG] 遷移中である");
    return false;
  }
  const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(LayerNo_);
  if (state.ShortNameHash != StateNameHash_) {
    Log::Info("[NG] Stateが一致していない");
    return false;
  }
  // Drops the loops already completed: 2.35 becomes 0.35, which a window from 0.3 to 0.5 accepts.
  // The window cannot run across the end of a loop, as a start of 0.9 with an end of 0.1 admits no
  // time at all.
  const float time = state.NormalizedTime - std::trunc(state.NormalizedTime);
  if (time < SuccessStateNormalizedTimeStart_ || time > SuccessStateNormalizedTimeEnd_) {
    Log::Info("[NG] 時間外である ({0} <= {1} <= {2} が成立しない)", SuccessStateNormalizedTimeStart_, time,
              SuccessStateNormalizedTimeEnd_);
    return false;
  }
  Log::Info("[OK] checkTime={0}", time);
  return true;
}

void PhantomBattleMoveToLocator::Describe(engine::Fields<PhantomBattleMoveToLocator>& fields) {
  fields.Add("ActionControllerObject", &PhantomBattleMoveToLocator::ActionControllerObject_);
  fields.Add("LocatorObject", &PhantomBattleMoveToLocator::LocatorObject_);
  fields.Add("Velocity", &PhantomBattleMoveToLocator::Velocity_);
}

void PhantomBattleMoveToLocator::OnEnter() {
  using Controller = PhantomBattle_ActionController;
  Controller_ = ActionControllerObject_.Find<Controller>();
  const Ref<Object> locator = LocatorObject_.Value();
  if (!Controller_ || !locator) {
    WarnOfMissing(*this, locator ? "action controller" : "locator");
    // Without this the action would have nothing to wait for. If both objects are missing, the
    // warning names only the locator.
    return Finish();
  }
  const float distance = engine::Distance(locator->Position(), Controller_->Owner().Position());
  // Three metres at 1.5 metres a second give 2 seconds. The turn gets the same duration, so it is
  // spread over the whole way, and linear easing keeps the speed even.
  const float duration = distance / std::max(MinVelocity, Velocity_.Value());
  Controller_->RequestMove(locator, duration, Controller::EaseType::Linear);
  Controller_->RequestTurn(locator, duration, Controller::TurnLocatorType::LocatorFit,
                           Controller::EaseType::Linear, Controller::Direction::Auto);
}

void PhantomBattleMoveToLocator::OnUpdate() {
  // Waits for the move alone and does not ask about the turn. A null controller finishes the
  // action too.
  if (!Controller_ || !Controller_->IsMoving()) Finish();
}

}  // namespace game

/*
 * Steps through the battle's phases, each a set of timeline players and state machines. OnStart
 * adds the action controllers, fills the players' name tables and the machines' variables, and
 * leaves them all inactive. StartEvent then takes the pointer away and activates the first phase,
 * and each accepted SetSuccess stops the current phase and starts the next, until the last one
 * gives the pointer back. The current phase number is the state that ties these calls together.
 */
#include "game/stage/battle/phantom_battle_manager.h"

#include "game/partner/partner.h"
#include "game/player/player.h"
#include "game/scripting/timelines/playable_director_state.h"

namespace game {
namespace {

void TagAndDeactivate(engine::PlayableDirector& director, PlayableDirectorState::State state) {
  // The tag is optional. It is set before the deactivation, so anything that reacts to the
  // deactivation finds the new state.
  if (auto* const tag = director.Owner().GetComponent<PlayableDirectorState>()) tag->SetState(state);
  director.Owner().SetActive(false);
}

void SetPointerEnabled(bool enabled) {
  if (Player::IsExists()) Player::Instance()->SetFunction(Player::FunctionMask::Pointer, enabled, true);
}

}  // namespace

void PhantomBattleManager::EventPhase::Describe(engine::Fields<EventPhase>& fields) {
  fields.Add("Directors", &EventPhase::Directors).Note("the first one starts the phase");
  fields.Add("FsmList", &EventPhase::FsmList).Note("the phase's timeline activates them");
}

void PhantomBattleManager::EventPhase::Start() const {
  // Without a first player nothing is activated, but the phase still counts as current and waits
  // for SetSuccess.
  if (!Directors.empty() && Directors.front()) Directors.front()->Owner().SetActive(true);
}

void PhantomBattleManager::EventPhase::Stop() const {
  for (const Ref<engine::PlayableDirector>& director : Directors) {
    if (director) TagAndDeactivate(*director, PlayableDirectorState::State::Stop);
  }
  for (const Ref<engine::LevelFsm>& fsm : FsmList) {
    if (fsm) fsm->Owner().SetActive(false);
  }
}

void PhantomBattleManager::Describe(engine::Fields<PhantomBattleManager>& fields) {
  fields.Add("_Phantom", &PhantomBattleManager::Phantom_).Required();
  fields.Add("_PhantomAnimator", &PhantomBattleManager::PhantomAnimator_);
  fields.Add("_PhantomFaceCollider", &PhantomBattleManager::PhantomFaceCollider_);
  fields.Add("_Phases", &PhantomBattleManager::Phases_);
}

void PhantomBattleManager::StartEvent() {
  // Returning before the pointer is disabled matters: with no phase to succeed, SetSuccess would
  // never enable it again.
  if (Phases_.empty()) return Log::Warning("{0}: the battle has no phases", Name());
  SetPointerEnabled(false);
  CurrentPhaseNo_ = 0;
  Phases_.front().Start();
}

void PhantomBattleManager::SetSuccess(int32_t phase_no) {
  // The first test drops reports for another phase, such as a repeated one. The second is for a
  // finished battle: after three phases the number is 3, so SetSuccess(3) matches it but has no
  // phase.
  if (phase_no != CurrentPhaseNo_ || !CurrentPhase())
    return Log::Warning("現在動作していないイベントがクリア済みとされました(Request PhaseNo={0})", phase_no);
  // Stop has to come before the number changes, because CurrentPhase looks the phase up by it.
  CurrentPhase()->Stop();
  CurrentPhaseNo_ = phase_no + 1;
  if (const EventPhase* const next = CurrentPhase()) {
    next->Start();
  } else {
    SetPointerEnabled(true);
  }
}

const PhantomBattleManager::EventPhase* PhantomBattleManager::CurrentPhase() const {
  // No lower bound is needed: the number starts at 0 and only goes up by one from a valid phase,
  // or back to 0.
  return CurrentPhaseNo_ < std::ssize(Phases_) ? &Phases_[static_cast<size_t>(CurrentPhaseNo_)] : nullptr;
}

void PhantomBattleManager::OnStart() {
  if (!Phantom_) return Log::Warning("{0}: there is no phantom to fight", Name());
  Controllers_.emplace_back(Phantom_->Owner().AddComponent<PhantomBattle_ActionController>());
  if (Partner::IsExists())
    Controllers_.emplace_back(Partner::Instance()->Owner().AddComponent<PhantomBattle_ActionController>());
  PreparePhantom();
  for (const EventPhase& phase : Phases_) {
    for (const Ref<engine::PlayableDirector>& director : phase.Directors) {
      if (director) PrepareDirector(*director);
    }
    for (const Ref<engine::LevelFsm>& fsm : phase.FsmList) {
      if (fsm) PrepareFsm(*fsm);
    }
  }
}

void PhantomBattleManager::OnDestroy() {
  // The controllers sit on the phantom and the partner, which may outlive this manager, so they
  // are removed here. One that is already gone is skipped.
  for (const Ref<PhantomBattle_ActionController>& controller : Controllers_) {
    if (controller) controller->Destroy();
  }
}

void PhantomBattleManager::PreparePhantom() {
  Phantom_->SetController(PhantomAnimator_);
  if (!PhantomFaceCollider_) return;
  const Ref<Object> head = Phantom_->FindBone(PhantomFaceBoneName);
  if (!head) return Log::Warning("{0}: the phantom has no bone {1}", Name(), PhantomFaceBoneName);
  Object& face = PhantomFaceCollider_->Owner();
  // The world pose kept here is replaced by the next two calls, so the collider ends up at the
  // bone's origin wherever it was placed before.
  face.SetParent(head.Get(), engine::Keep::WorldPose);
  face.SetLocalPosition({});
  face.SetLocalRotation({});
}

void PhantomBattleManager::PrepareDirector(engine::PlayableDirector& director) const {
  director.SetWrapMode(engine::PlayableDirector::WrapMode::None);
  director.SetReferenceValue(PhantomAnimatorGraphResolverName, Phantom_->GetAnimator());
  director.SetReferenceValue(PhantomAttachBoneGraphResolverName, Phantom_->FindBone(PhantomAttachBoneName));
  director.SetReferenceValue(PhantomChokeBoneGraphResolverName, Phantom_->FindBone(PhantomChokeBoneName));
  director.SetReferenceValue(PhantomIKManagerGraphResolverName, Phantom_->IK());
  // The references are in place before the player can be activated by its phase, and InitialStop
  // tells this state from the Stop that ends a phase.
  TagAndDeactivate(director, PlayableDirectorState::State::InitialStop);
}

void PhantomBattleManager::PrepareFsm(engine::LevelFsm& fsm) const {
  auto* const variable = fsm.Variables().Find<Ref<Object>>(PhantomAnimatorGraphResolverName);
  // The machine receives the object that carries the animator, whereas the timelines receive the
  // animator itself. A machine without the variable is left as it is.
  if (variable && Phantom_->GetAnimator()) *variable = Phantom_->GetAnimator()->Owner();
  fsm.Owner().SetActive(false);
}

}  // namespace game

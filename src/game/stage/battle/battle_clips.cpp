/*
 * Turns timeline clips into requests to a fighter's action controller. Move and turn clips pass on
 * their settings with the clip's length as the duration, so the timeline sets the pace. A sync
 * clip finds its two objects in OnCreate, starts following in OnPlay and stops in OnPause, unless
 * the timeline is merely paused. Objects may be referred to directly or found through a resolver,
 * and a clip that finds no controller for its sync does nothing.
 */
#include "game/stage/battle/battle_clips.h"

#include <algorithm>

#include "game/scripting/timelines/timeline_utils.h"

namespace game {
namespace {

using Controller = PhantomBattle_ActionController;

Ref<Controller> ControllerOf(Ref<Object> holder) {
  return holder ? holder->GetComponent<Controller>() : nullptr;
}

}  // namespace

void PhantomBattleClip::Describe(engine::Fields<PhantomBattleClip>& fields) {
  fields.Add("_ActionControllerHolder", &PhantomBattleClip::ActionControllerHolder);
  fields.Add("_ReferenceType", &PhantomBattleClip::ReferenceType).Note("used when there is no holder");
}

Ref<Controller> PhantomBattleClip::FindController() const {
  // A holder takes precedence even if it has no controller: the result is then null, and
  // ReferenceType is not tried.
  if (ActionControllerHolder) return ControllerOf(ActionControllerHolder);
  return ControllerOf(ReferenceResolver::GetSceneObject(ReferenceType));
}

void PhantomBattleMove::Describe(engine::Fields<PhantomBattleMove>& fields) {
  fields.Inherit<PhantomBattleClip>();
  fields.Add("_EndLocator", &PhantomBattleMove::EndLocator);
  fields.Add("_EaseType", &PhantomBattleMove::EaseType);
}

void PhantomBattleMoveBehaviour::Request(Controller& controller) {
  // On a clip of 1.5 seconds the move is asked to take 1.5 seconds, so stretching the clip slows
  // the fighter down.
  controller.RequestMove(EndLocator, static_cast<float>(ClipDuration()), EaseType);
}

void PhantomBattleTurn::Describe(engine::Fields<PhantomBattleTurn>& fields) {
  fields.Inherit<PhantomBattleClip>();
  fields.Add("_Locator", &PhantomBattleTurn::Locator);
  fields.Add("_EaseType", &PhantomBattleTurn::EaseType);
  fields.Add("_TurnToLocatorPosition", &PhantomBattleTurn::TurnToLocatorPosition);
  fields.Add("_Direction", &PhantomBattleTurn::Direction);
}

void PhantomBattleTurnBehaviour::Request(Controller& controller) {
  // Chooses between turning towards the locator's position (Target) and taking on the locator's
  // own facing (LocatorFit).
  const auto turn_type =
      TurnToLocatorPosition ? Controller::TurnLocatorType::Target : Controller::TurnLocatorType::LocatorFit;
  controller.RequestTurn(Locator, static_cast<float>(ClipDuration()), turn_type, EaseType, Direction);
}

void PhantomBattleSyncTransform::Describe(engine::Fields<PhantomBattleSyncTransform>& fields) {
  using Self = PhantomBattleSyncTransform;
  fields.Add("_ActionControllerHolderRefType", &Self::ActionControllerHolderRefType);
  fields.Add("_ActionControllerHolder", &Self::ActionControllerHolder);
  fields.Add("_ActionControllerResolveName", &Self::ActionControllerResolveName);
  fields.Add("_SyncFromRefType", &Self::SyncFromRefType);
  fields.Add("_SyncFromTransform", &Self::SyncFromTransform);
  fields.Add("_SyncFromResolveName", &Self::SyncFromResolveName);
  fields.Add("_SyncInterpolateTime", &Self::SyncInterpolateTime);
  fields.Add("_SyncInterpolateRate", &Self::SyncInterpolateRate)
      .Note("the share of the gap that a frame closes");
}

void PhantomBattleSyncTransformBehaviour::OnCreate() {
  ActionController_ = ControllerOf(
      Resolve(ActionControllerHolderRefType, ActionControllerHolder, ActionControllerResolveName));
  // Overwrites the setting with the object found, so OnPlay need not know which kind of reference
  // it was. The kind is settled once, here, and not at each play.
  SyncFromTransform = Resolve(SyncFromRefType, SyncFromTransform, SyncFromResolveName);
}

void PhantomBattleSyncTransformBehaviour::OnPlay() {
  if (!ActionController_) return;
  // The blend may not outlast the clip: a setting of 0.5 seconds on a clip of 0.2 is cut to 0.2.
  const float interpolate_time = std::min(SyncInterpolateTime, static_cast<float>(ClipDuration()));
  ActionController_->RequestSync(SyncFromTransform, interpolate_time, SyncInterpolateRate);
}

void PhantomBattleSyncTransformBehaviour::OnPause() {
  // A pause of the whole timeline arrives here as well as the end of the clip, and the sync must
  // outlast the former. PausePhantomBattle tags the director for this. A controller that is no
  // longer syncing is left alone.
  if (ActionController_ && ActionController_->IsSyncing() && !TimelineUtils::IsOnlyPaused(*this))
    ActionController_->StopSync();
}

Ref<Object> PhantomBattleSyncTransformBehaviour::Resolve(ReferenceType type, Ref<Object> own_reference,
                                                         const std::string& resolve_name) const {
  switch (type) {
    case ReferenceType::None: return own_reference;
    case ReferenceType::Partner: return ReferenceResolver::GetSceneObject(ReferenceResolver::Type::Partner);
    case ReferenceType::Player: return ReferenceResolver::GetSceneObject(ReferenceResolver::Type::Player);
    // The name is looked up in the playing director's own table, so one timeline can serve
    // different objects under different directors.
    case ReferenceType::GraphResolver: return GetDirector().GetReferenceValue<Object>(resolve_name);
  }
  // Reached only by a value that matches none of the cases. For the holder, the null then makes
  // OnPlay and OnPause do nothing.
  Log::Error("不明なReferenceTypeです({0})", type);
  return nullptr;
}

}  // namespace game

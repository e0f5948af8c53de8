// How a PhantomBattle_ActionController makes its owner follow another object.
#include "game/stage/battle/phantom_battle_action_controller.h"

namespace game {
namespace {

/// Visits what GetComponentsInChildren would list, with no list.
template <class T>
void ForEachActive(Object& root, const auto& visit) {
  const auto visit_object = [&visit](Object& object) {
    for (const auto& component : object.Components()) {
      // The cast also matches types derived from T, so a single walk for Collider finds the
      // various kinds of collider.
      if (auto* const found = dynamic_cast<T*>(component.get())) visit(*found);
    }
  };
  root.Walk(visit_object, engine::Search::ActiveOnly);
}

}  // namespace

void PhantomBattle_ActionController::RequestSync(Ref<Object> parent, float interpolate_time,
                                                 float interpolate_rate) {
  // A refused request returns before StopAll, so whatever was running carries on.
  if (!Accepts(parent, "sync with")) return;
  Trace("{0} [{1}] RequestSync({2})", parent->Name());
  // Ends an earlier sync, which restores its physics and empties the paused lists before
  // PausePhysics fills them again.
  StopAll();
  SyncParentTransform_ = parent;
  PausePhysics();
  SyncTime_ = 0;
  SyncInterpolateTime_ = interpolate_time;
  SyncInterpolateRate_ = interpolate_rate;
  IsSyncing_ = true;
}

void PhantomBattle_ActionController::StopSync() {
  Trace("{0} [{1}] StopSync()");
  if (!IsSyncing_) return Log::Warning("[{0}] シンクロしていない", OwnerType_);
  ResumePhysics();
  IsSyncing_ = false;
}

void PhantomBattle_ActionController::OnLateUpdate() {
  if (!IsSyncing_) return;
  // When the parent is gone the owner stays where it is, and StopSync gives its physics back.
  if (!SyncParentTransform_) return StopSync();
  SyncTime_ += Time::Delta();
  engine::Pose pose = SyncParentTransform_->WorldPose();
  // With a rate of 0.3, a gap of 10 shrinks to 7, then 4.9, then 3.43. With an interpolation time
  // of 0 this is never true, and the first frame snaps to the parent.
  if (SyncInterpolateTime_ > SyncTime_) {
    pose = {engine::Lerp(Owner().Position(), pose.Position, SyncInterpolateRate_),
            engine::Lerp(Owner().Rotation(), pose.Rotation, SyncInterpolateRate_)};
  }
  Owner().SetPositionAndRotation(pose.Position, pose.Rotation);
}

void PhantomBattle_ActionController::PausePhysics() {
  ForEachActive<engine::Rigidbody>(Owner(), [this](engine::Rigidbody& body) {
    // Bodies that are already kinematic are not listed, because ResumePhysics makes each listed
    // body non-kinematic.
    if (body.IsKinematic()) return;
    Trace("[{1}] Pause Rigidbody [{2}]", body.Name());
    body.SetKinematic(true);
    PausedRigidbodies_.emplace_back(body);
  });
  ForEachActive<engine::Collider>(Owner(), [this](engine::Collider& collider) {
    // Triggers stay enabled during the sync, and a collider that was already disabled is not
    // listed, so it is not enabled afterwards.
    if (!collider.IsEnabled() || collider.IsTrigger()) return;
    Trace("[{1}] Pause Collider [{2}]", collider.Name());
    collider.SetEnabled(false);
    PausedColliders_.emplace_back(collider);
  });
}

void PhantomBattle_ActionController::ResumePhysics() {
  for (const Ref<engine::Rigidbody>& body : PausedRigidbodies_) {
    // A component may have been destroyed during the sync.
    if (!body) continue;
    Trace("[{1}] Unpause Rigidbody [{2}]", body->Name());
    body->SetKinematic(false);
  }
  for (const Ref<engine::Collider>& collider : PausedColliders_) {
    if (!collider) continue;
    Trace("[{1}] Unpause Collider [{2}]", collider->Name());
    collider->SetEnabled(true);
  }
  // Emptying the lists keeps a later resume from touching components that its own pause did not
  // change.
  PausedRigidbodies_.clear();
  PausedColliders_.clear();
}

}  // namespace game

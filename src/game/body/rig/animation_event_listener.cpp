/*
 * Routes the animator's events by name through a map that AddListener and RemoveListener edit;
 * OnEvent is hooked up once at creation, and a name without an entry is ignored.
 */
#include "game/body/rig/animation_event_listener.h"

#include "engine/animation/animator.h"

namespace game {

void AnimationEventListener::Describe(engine::Fields<AnimationEventListener>& fields) {
  fields.Handler("OnEvent", &AnimationEventListener::OnEvent);
}

void AnimationEventListener::OnCreate() {
  if (auto* animator = Owner().GetComponent<engine::Animator>())
    animator->OnEvent.Add(this, &AnimationEventListener::OnEvent);
}

void AnimationEventListener::AddListener(std::string_view event_name, Callback callback) {
  Callbacks_.insert_or_assign(std::string(event_name), std::move(callback));
}

void AnimationEventListener::RemoveListener(std::string_view event_name) {
  // The map's transparent comparison lets the view be looked up without building a string; an
  // unknown name is a no-op.
  if (const auto found = Callbacks_.find(event_name); found != Callbacks_.end()) Callbacks_.erase(found);
}

void AnimationEventListener::OnEvent(const std::string& name) {
  const auto found = Callbacks_.find(name);
  if (found == Callbacks_.end()) return;
  const Callback callback = found->second;  // it may remove itself
  callback(name);
}

}  // namespace game

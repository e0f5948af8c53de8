/*
 * Keeps one event for each way in which the pointer can meet an object, and finds it by its
 * timing. AddAction and RemoveAction both go through GetEvent, so a new timing needs a case there
 * as well as a field.
 */
#include "game/player/pointer/pointer_event_trigger.h"

namespace game {

void PointerEventTrigger::Describe(engine::Fields<PointerEventTrigger>& fields) {
  fields.Add("_PointerEnterEvent", &PointerEventTrigger::PointerEnterEvent_);
  fields.Add("_PointerExitEvent", &PointerEventTrigger::PointerExitEvent_);
  fields.Add("_LookEnterEvent", &PointerEventTrigger::LookEnterEvent_);
  fields.Add("_LookExitEvent", &PointerEventTrigger::LookExitEvent_);
  fields.Add("_InvokeEvent", &PointerEventTrigger::InvokeEvent_);
}

void PointerEventTrigger::AddAction(EventTiming timing, engine::Callback<> listener) {
  if (engine::Event<>* event = GetEvent(timing)) event->Add(std::move(listener));
}

void PointerEventTrigger::RemoveAction(EventTiming timing, const engine::Callback<>& listener) {
  if (engine::Event<>* event = GetEvent(timing)) event->Remove(listener);
}

engine::Event<>* PointerEventTrigger::GetEvent(EventTiming timing) {
  switch (timing) {
    case EventTiming::PointerEnter: return &PointerEnterEvent_;
    case EventTiming::PointerExit: return &PointerExitEvent_;
    case EventTiming::LookEnter: return &LookEnterEvent_;
    case EventTiming::LookExit: return &LookExitEvent_;
    case EventTiming::Invoke: return &InvokeEvent_;
  }
  // Reached when the value is none of the enumerators, for instance after a cast from an integer.
  // The two methods above test for null, and so must a direct caller.
  return nullptr;
}

}  // namespace game

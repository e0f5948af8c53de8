/*
 * Actions that wait, send events, switch objects on or off and turn them. Each Describe ties
 * content keys to fields, and the steps ask for a field's value when they need it, so a linked
 * variable may change between two updates. An action that has nothing left to do calls Finish,
 * which lets its state finish.
 */
#include "engine/fsm/stock_actions.h"

namespace engine::fsm {

void Wait::Describe(Fields<Wait>& fields) {
  fields.Add("seconds", &Wait::Seconds_);
  fields.Add("then", &Wait::Then_);
  fields.Shorthand("seconds");
}

void Wait::OnEnter() {
  // The same action runs again each time its state is entered.
  Elapsed_ = 0;
  // A wait of 0 seconds ends here, without an update.
  FinishIfDue();
}

void Wait::OnUpdate() {
  Elapsed_ += Time::Delta();
  FinishIfDue();
}

void Wait::FinishIfDue() {
  // For 1 second at 0.4 per update, the sums are 0.4, 0.8 and 1.2, so it ends on the third update.
  if (Elapsed_ < Seconds_.Value()) return;
  Send(Then_);
  Finish();
}

void SendEvent::Describe(Fields<SendEvent>& fields) {
  fields.Add("event", &SendEvent::Event_).Required();
  fields.Add("to", &SendEvent::To_).Note("this machine if left out");
  fields.Shorthand("event");
}

void SendEvent::Act() {
  if (To_.IsUnbound()) return Fsm().SendEvent(Event_.Value());
  // A target that is given but holds no object sends nothing; it does not fall back to this
  // machine.
  if (!To_.Value()) return;
  for (const Ref<LevelFsm>& machine : To_.Value()->GetComponents<LevelFsm>())
    machine->SendEvent(Event_.Value());
}

void ActivateObject::Describe(Fields<ActivateObject>& fields) {
  fields.Add("object", &ActivateObject::Object_).Required();
  fields.Add("active", &ActivateObject::Active_);
  fields.Shorthand("object");
}

void ActivateObject::Act() {
  if (const Ref<Object> object = Object_.Value()) object->SetActive(Active_.Value());
}

void CallHandler::Describe(Fields<CallHandler>& fields) {
  fields.Add("calls", &CallHandler::Calls_).Required();
  fields.Shorthand("calls");
}

void RotateObject::Describe(Fields<RotateObject>& fields) {
  fields.Add("object", &RotateObject::Object_).Required();
  fields.Add("degreesPerSecond", &RotateObject::DegreesPerSecond_).Required();
}

void RotateObject::OnUpdate() {
  const Ref<Object> object = Object_.Value();
  // With no object to turn, the action ends, so that it does not hold up the state.
  if (!object) return Finish();
  // Scaled by the time step: 90 degrees per second over 0.02 seconds turns by 1.8 degrees.
  object->Rotate(Euler(DegreesPerSecond_.Value() * Time::Delta()));
}

}  // namespace engine::fsm

/*
 * Sets the active state of listed objects from pairs of conditions, at the moment Switch is
 * called; nothing here watches the conditions between calls.
 */
#include "game/stage/utilities/object_switcher.h"

namespace game {

void ObjectSwitcher::SwitchObject::Describe(engine::Fields<SwitchObject>& fields) {
  fields.Add("Comment", &SwitchObject::Comment);
  fields.Add("Condition1", &SwitchObject::Condition1);
  fields.Add("Condition2", &SwitchObject::Condition2);
  fields.Add("IgnoreIfFalse", &SwitchObject::IgnoreIfFalse).Note("never deactivates the target");
  fields.Add("Target", &SwitchObject::Target);
}

void ObjectSwitcher::Describe(engine::Fields<ObjectSwitcher>& fields) {
  fields.Add("_SwitchObjects", &ObjectSwitcher::SwitchObjects_);
  fields.Handler("Switch", &ObjectSwitcher::Switch);
}

void ObjectSwitcher::Switch() {
  for (const SwitchObject& entry : SwitchObjects_) {
    if (!entry.Target) {
      Log::Warning("ObjectSwitcher={0}: an entry has no target", Name());
      continue;
    }
    const bool holds = entry.Condition1.CheckCondition() && entry.Condition2.CheckCondition();
    // When the conditions fail, IgnoreIfFalse leaves the target as it is. Entries run in order, so
    // for a shared target the last one to call SetActive decides.
    if (holds || !entry.IgnoreIfFalse) entry.Target->SetActive(holds);
  }
}

}  // namespace game

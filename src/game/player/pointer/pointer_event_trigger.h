#pragma once

#include "engine/scene/event.h"
#include "game/frame/prelude.h"

namespace game {

/// Makes an object pointable. It must sit on the same object as the collider.
class PointerEventTrigger : public engine::Component {
 public:
  enum class EventTiming {
    PointerEnter,  ///< The shown beam has come onto it.
    PointerExit,
    LookEnter,  ///< The head's ray has come onto it, whether or not the beam is shown.
    LookExit,
    Invoke,  ///< A shot has ended on it.
  };

  static void Describe(engine::Fields<PointerEventTrigger>& fields);

  void OnPointerEnter() { PointerEnterEvent_(); }
  void OnPointerExit() { PointerExitEvent_(); }
  void OnLookEnter() { LookEnterEvent_(); }
  void OnLookExit() { LookExitEvent_(); }
  void OnInvoke() { InvokeEvent_(); }

  // Safe while the event is being sent. A timing outside the five does nothing.
  void AddAction(EventTiming timing, engine::Callback<> listener);
  void RemoveAction(EventTiming timing, const engine::Callback<>& listener);
  engine::Event<>* GetEvent(EventTiming timing);

 private:
  engine::Event<> PointerEnterEvent_;
  engine::Event<> PointerExitEvent_;
  engine::Event<> LookEnterEvent_;
  engine::Event<> LookExitEvent_;
  engine::Event<> InvokeEvent_;
};

}  // namespace game

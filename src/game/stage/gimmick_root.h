#pragma once

#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "game/stage/gimmick_event.h"

namespace game {

/// Sits on top of a reusable prop, and holds what is special about this placement of it: which of its state
/// machines run, and the values that they start with.
class GimmickRoot : public engine::Component {
 public:
  static void Describe(engine::Fields<GimmickRoot>& fields);

  std::vector<GimmickEvent> EventList;
  std::vector<Ref<Object>> AvailableEventList;  ///< For an editor; play does not read it.

 private:
  void OnStart() override;

  void Place(const GimmickEvent& event) const;
  template <class Value>
  void Write(const GimmickEvent& event, Value GimmickEvent::EventVariable::* value) const;

  std::shared_ptr<engine::Template> ModelTemplate_;  // likewise
};

}  // namespace game

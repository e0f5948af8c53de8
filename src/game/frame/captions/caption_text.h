#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/frame/prelude.h"

namespace game {

/// Gives a label the caption of that id, in the language in use. A missing label is skipped.
void SetCaption(const Ref<engine::Text>& label, std::string_view id);

/// A label that no screen's controller fills: it takes its caption each time it is enabled.
class CaptionText : public engine::Component {
 public:
  static void Describe(engine::Fields<CaptionText>& fields);

 private:
  void OnEnable() override { SetCaption(Owner().GetComponent<engine::Text>(), Id_); }

  std::string Id_;
};

}  // namespace game

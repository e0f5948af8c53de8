#pragma once

#include "engine/physics/collider.h"
#include "game/frame/captions/caption_text.h"

namespace game {

/// The title screen's labels and buttons.
class TitleScreenController : public engine::Component {
 public:
  static void Describe(engine::Fields<TitleScreenController>& fields);

  /// The credits are offered once any slot has cleared a true end; until then the grey button shows.
  static void SetCreditsButtonEnabled(const Ref<Object>& normal_credits_button,
                                      const Ref<Object>& greyout_credits_button);
  void SetEventEnabled(bool enabled);
  void ChangeText();

 private:
  void OnEnable() override;
  void OnStart() override;

  Ref<engine::Text> StartGameLabel_;
  Ref<engine::Text> NormalCreditsLabel_;
  Ref<engine::Text> GreyoutCreditsLabel_;
  Ref<engine::Text> InstructionsLabel_;
  Ref<engine::Text> OptionsLabel_;
  Ref<Object> DebugModeObject_;
  Ref<engine::Text> DebugText_;
  Ref<Object> NormalCreditsButton_;
  Ref<Object> GreyoutCreditsButton_;
  std::vector<Ref<engine::Collider>> EventColliders_;
};

}  // namespace game

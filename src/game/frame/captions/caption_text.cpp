/*
 * Fills labels with captions from the CaptionManager; while that singleton does not exist, a label
 * keeps the text it already has.
 */
#include "game/frame/captions/caption_text.h"

#include "game/frame/captions/caption_manager.h"

namespace game {

void SetCaption(const Ref<engine::Text>& label, std::string_view id) {
  if (label && CaptionManager::IsExists()) label->SetText(CaptionManager::Instance()->GetCaption(id));
}

void CaptionText::Describe(engine::Fields<CaptionText>& fields) {
  fields.Add("_Id", &CaptionText::Id_).Required();
  fields.Shorthand("_Id");
}

}  // namespace game

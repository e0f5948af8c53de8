/*
 * Turns a state-machine action into one GameUtils call, chosen by the change type. The exit, scene
 * and area cases use the action's target and colour fields; the other cases pass none of them on.
 */
#include "game/flow/actions/change_area.h"

#include "game/flow/areas/exit_info.h"
#include "game/flow/areas/game_utils.h"

namespace game {

void ChangeArea::Describe(engine::Fields<ChangeArea>& fields) {
  fields.Add("AreaChangeType", &ChangeArea::AreaChangeType_);
  fields.Add("ExitInfoGO", &ChangeArea::ExitInfoGO_).Note("for AreaExit: an object with an ExitInfo");
  fields.Add("ExitNo", &ChangeArea::ExitNo_).Note("for AreaExit without ExitInfoGO");
  fields.Add("SceneOrAreaName", &ChangeArea::SceneOrAreaName_).Note("for SpecificScene and SpecificArea");
  fields.Add("FadeColor", &ChangeArea::FadeColor_).Note("for those three; black when left out");
  fields.Shorthand("AreaChangeType");
}

void ChangeArea::Act() {
  const Color fade_color = FadeColor_.ValueOr(Color::Black);
  switch (AreaChangeType_) {
    case ChangeType::AreaExit: return GameUtils::ChangeAreaByExit(ChosenExit(), fade_color);
    case ChangeType::GameOver: return GameUtils::GameOver();
    case ChangeType::SpecificScene:
      return GameUtils::ChangeAreaBySceneName(SceneOrAreaName_.Value(), fade_color);
    case ChangeType::SpecificArea:
      return GameUtils::ChangeAreaByAreaName(SceneOrAreaName_.Value(), fade_color, true);
    // The area is asked for at this moment, and the fade is black whatever FadeColor says.
    case ChangeType::Restart:
      return GameUtils::ChangeAreaByAreaName(GameUtils::RestartAreaName(), Color::Black, true);
    case ChangeType::Continue: return GameUtils::Continue();
  }
}

int32_t ChangeArea::ChosenExit() const {
  // The object wins over the number. An object without an ExitInfo gives -1 and does not fall back
  // to ExitNo; AreaRow::GetNextArea answers -1 with an empty name.
  if (!ExitInfoGO_.Value()) return ExitNo_.ValueOr(-1);
  const Ref<ExitInfo> marker = ExitInfoGO_.Find<ExitInfo>();
  return marker ? marker->ExitNo() : -1;
}

}  // namespace game

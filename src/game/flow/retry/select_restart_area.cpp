/*
 * Offers the slot's saved positions through an AreaSelector and turns the pick into a state
 * machine event. OnEnter stops the progress timer and hands the selector its areas; OnUpdate polls
 * it until an action is chosen. A restart goes through RestartIn, whether it was picked or follows
 * from a missing selector or save, while the way back to the title resets the current slot
 * instead.
 */
#include "game/flow/retry/select_restart_area.h"

#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/game_utils.h"
#include "game/frame/framework.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/view/screen_fade.h"

namespace game {

void SelectRestartArea::Describe(engine::Fields<SelectRestartArea>& fields) {
  fields.Add("AreaSelectorGO", &SelectRestartArea::AreaSelectorGO_).Note("the owner when left out");
  fields.Add("SelectAreaEvent", &SelectRestartArea::SelectAreaEvent_);
  fields.Add("BackToTitleEvent", &SelectRestartArea::BackToTitleEvent_);
  fields.Add("IsDebug", &SelectRestartArea::IsDebug_).Note("no effect");
}

void SelectRestartArea::OnEnter() {
  Framework::Instance()->ProgressTimerSetActive(false);
  AreaSelector_ = AreaSelectorGO_.IsUnbound() ? Ref(Owner().GetComponent<AreaSelector>())
                                              : AreaSelectorGO_.Find<AreaSelector>();
  if (!AreaSelector_)
    Log::Warning("SelectRestartArea: no AreaSelector. State={0},SceneObject={1}", StateName(), OwnerName());

  const UserData* const slot = SaveDataManager::CurrentUserData();
  // Without a selector or a saved current position there is nothing to choose from, so the restart
  // follows at once in the area that GameUtils names.
  if (!AreaSelector_ || !slot || !slot->CurrentAreaInfo) return RestartIn(GameUtils::RestartAreaName());

  std::vector<UserData::AreaInfo> areas;
  // The previous area is offered only if it is a branch. It must go in first, as the selector
  // takes the last entry for the current area.
  if (slot->PreviousAreaInfo && slot->PreviousAreaInfo->IsBranch()) areas.push_back(*slot->PreviousAreaInfo);
  areas.push_back(*slot->CurrentAreaInfo);
  AreaSelector_->SetAreas(std::move(areas));
}

void SelectRestartArea::OnUpdate() {
  if (!AreaSelector_) return RestartIn(GameUtils::RestartAreaName());
  switch (AreaSelector_->SelectedAction()) {
    case AreaSelector::SelectAction::None: return;
    case AreaSelector::SelectAction::SelectArea:
      // The selector sets the area before the action, so it is present here. An area without a
      // name yields an empty string.
      return RestartIn(AreaSelector_->SelectedArea()->AreaName.value_or(""));
    case AreaSelector::SelectAction::BackToTitle:
      SaveDataManager::Instance()->ResetCurrentSlotIndex();
      Send(BackToTitleEvent_);
      return Finish();
  }
}

void SelectRestartArea::RestartIn(std::string area_name) {
  // Without a GameManager the name is dropped, but the fade, the event and the timer still go
  // ahead.
  if (GameManager::IsExists()) GameManager::Instance()->SetRestartAreaName(std::move(area_name));
  ScreenFade::PlayMain(Color::Black, 1);
  Send(SelectAreaEvent_);
  Framework::Instance()->ProgressTimerSetActive(true);
  Finish();
}

}  // namespace game

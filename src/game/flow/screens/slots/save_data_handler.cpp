/*
 * Runs the save-slot screen. Enabling it gives each slot its summary and holds back input and the
 * fade-in until all slots have finished with their pictures. Choosing a slot loads it and passes
 * the record to OutgameMain; deleting goes through two dialogs, with CurrentSaveSlot_ remembering
 * the slot between the handlers. OutgameMain's busy flag is shared with the other screens and
 * blocks choosing and deleting while a step is under way.
 */
#include "game/flow/screens/slots/save_data_handler.h"

#include <algorithm>

#include "game/flow/areas/game_manager.h"
#include "game/flow/screens/screen_utils.h"
#include "game/frame/framework.h"
#include "game/frame/view/screen_fade.h"

namespace game {
namespace {

constexpr float FadeInTime = 0.3f;

/// False for a game that was saved in an area that the table no longer has.
bool CanBePlayed(const UserData& record) {
  // A record without area info is a new game and has no area to look up. Without a game manager
  // there is no table to ask, so the record is accepted.
  if (!record.CurrentAreaInfo || !GameManager::IsExists()) return true;
  return GameManager::Instance()->GetAreaManager()->GetAreaData(
      record.CurrentAreaInfo->AreaName.value_or(""));
}

/// Makes the slot current, if it can be played.
bool Load(int32_t slot) {
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  if (!saves->LoadUserData(slot, true)) return false;
  if (CanBePlayed(*saves->GetUserData())) return true;
  // The load has already made the slot current, so a refused game is taken back here and does not
  // stay behind as the one being played.
  saves->ResetCurrentSlotIndex();
  Framework::Instance()->ProgressTimerSetActive(false);
  return false;
}

// Refers to the live system data rather than a copy, so asking again after a deletion gives the
// slot's new summary. An index out of range throws.
const UserMetaData& SummaryOf(int32_t slot) {
  return SaveDataManager::Instance()->GetSystemData().UserMetaDataSlots.at(slot);
}

}  // namespace

void SaveDataHandler::Describe(engine::Fields<SaveDataHandler>& fields) {
  using Self = SaveDataHandler;
  fields.Add("_OutgameMain", &Self::OutgameMain_).Required();
  fields.Add("_SaveSlots", &Self::SaveSlots_).Required();
  fields.Add("_DeleteDialogSaveSlot", &Self::DeleteDialogSaveSlot_);
  fields.Add("_DeleteDialogGO", &Self::DeleteDialogGO_);
  fields.Add("_DeleteDialogCancel", &Self::DeleteDialogCancel_);
  fields.Add("_DeleteDialogDelete", &Self::DeleteDialogDelete_);
  fields.Add("_DeleteConfirmationDialogGO", &Self::DeleteConfirmationDialogGO_);
  fields.Add("_BackLabel", &Self::BackLabel_);
  fields.Add("_Delete", &Self::Delete_);
  fields.Add("_Cancel", &Self::Cancel_);
  fields.Add("_ConfirmationDialogMessage", &Self::ConfirmationDialogMessage_);
  fields.Add("_ConfirmationDialogOK", &Self::ConfirmationDialogOK_);
  fields.Add("_ConfirmationDialogCancel", &Self::ConfirmationDialogCancel_);
  fields.Add("_FileSelect", &Self::FileSelect_);
  fields.Add("_ConfirmDelete", &Self::ConfirmDelete_);
  fields.Add("_BackCollider", &Self::BackCollider_);
  fields.Add("_Loader", &Self::Loader_).Note("unused: each slot names its loader");
  fields.Handler("OnDelete1stConfirm", &Self::OnDelete1stConfirm);
  fields.Handler("OnDeleteFinalConfirm", &Self::OnDeleteFinalConfirm);
  fields.Handler("OnDeleteCancel", &Self::OnDeleteCancel);
}

void SaveDataHandler::OnEnable() {
  ChangeText();
  // Enabling again during a refresh starts over; the older sequence must not fade in or enable
  // input on its own count.
  Refreshing_.Stop();
  Refreshing_ = Run(CoRefresh());
}

void SaveDataHandler::ChangeText() {
  SetCaption(BackLabel_, "Global.Text.Back");
  SetCaption(Delete_, "Start.Text.Delete");
  SetCaption(Cancel_, "Global.Text.Cancel");
  SetCaption(FileSelect_, "Start.Text.FileSelect");
  SetCaption(ConfirmDelete_, "Start.Text.ConfirmDelete");
  SetCaption(ConfirmationDialogMessage_, "Start.Text.DeleteConfirmationDialogMessage");
  SetCaption(ConfirmationDialogOK_, "Global.Text.Ok");
  SetCaption(ConfirmationDialogCancel_, "Global.Text.Cancel");
}

engine::Sequence SaveDataHandler::CoRefresh() {
  // Each refresh has its own counter, owned jointly by the sequence and the slots' callbacks, so a
  // callback that comes after the sequence was stopped still has something valid to count down.
  const auto pending = std::make_shared<size_t>(SaveSlots_.size());
  for (int32_t slot = 0; slot < SaveDataManager::UserSlotCount; ++slot) {
    RefreshSaveSlot(slot, SummaryOf(slot), [pending] { --*pending; });
  }
  // This must follow the loop, because SetMetaData makes the colliders of selectable slots
  // pointable again.
  SetEventEnabled(false);
  co_await engine::Until([pending] { return *pending == 0; });
  ScreenFade::PlayMain(Color::Clear, FadeInTime);
  SetEventEnabled(true);
}

void SaveDataHandler::RefreshSaveSlot(int32_t slot, const UserMetaData& meta_data,
                                      engine::Callback<> on_finish) {
  const Ref<SaveSlot>& view = SaveSlots_.at(slot);
  // A missing slot reports at once, as the refresh would otherwise wait for it without end.
  if (!view) return on_finish();
  view->OnDelete = {this, &SaveDataHandler::OnDeleteSaveSlot};
  view->OnSelect = {this, &SaveDataHandler::OnSelectSaveSlot};
  // No texture is handed over, so the slot loads the picture itself and calls on_finish after
  // that.
  view->SetMetaData(meta_data, std::move(on_finish), nullptr);
}

void SaveDataHandler::SetEventEnabled(bool enabled) {
  for (const Ref<SaveSlot>& slot : SaveSlots_) {
    if (slot) slot->SetEventEnabled(enabled);
  }
  SetPointable(BackCollider_, enabled);
}

// Compares addresses, not contents: the third entry gives 2, and a slot outside the array gives
// NoSlot.
int32_t SaveDataHandler::IndexOf(const SaveSlot& slot) const {
  const auto found = std::ranges::find(SaveSlots_, &slot, &Ref<SaveSlot>::Get);
  return found != SaveSlots_.end() ? static_cast<int32_t>(found - SaveSlots_.begin()) : NoSlot;
}

void SaveDataHandler::OnSelectSaveSlot(SaveSlot& slot) {
  if (OutgameMain_->IsBusy()) return;
  CurrentSaveSlot_ = IndexOf(slot);
  if (CurrentSaveSlot_ == NoSlot) return;
  if (!Load(CurrentSaveSlot_)) {
    Log::Warning("ユーザーデータ読み込み失敗");
    CurrentSaveSlot_ = NoSlot;
    return;
  }
  // Raised before StartIngame sends its event, because showing the next screen lowers the flag;
  // raising it afterwards could leave it set.
  OutgameMain_->SetIsBusy(true);
  SetEventEnabled(false);
  OutgameMain_->StartIngame(*SaveDataManager::CurrentUserData());
}

void SaveDataHandler::OnDeleteSaveSlot(SaveSlot& slot) {
  if (OutgameMain_->IsBusy()) return;
  CurrentSaveSlot_ = IndexOf(slot);
  if (CurrentSaveSlot_ == NoSlot) return;
  // The two buttons are shown along with the dialog because OnDelete1stConfirm hid them in an
  // earlier round.
  for (const Ref<Object>& part : {DeleteDialogGO_, DeleteDialogCancel_, DeleteDialogDelete_})
    SetShown(part, true);
  // The preview takes over the slot's summary and the picture it already holds, so a picture that
  // is there need not be loaded twice.
  if (DeleteDialogSaveSlot_) DeleteDialogSaveSlot_->SetMetaData(slot.MetaData(), nullptr, slot.SaveBaseTex());
}

void SaveDataHandler::OnDelete1stConfirm() {
  SetShown(DeleteDialogCancel_, false);
  SetShown(DeleteDialogDelete_, false);
  SetShown(DeleteConfirmationDialogGO_, true);
}

void SaveDataHandler::OnDeleteFinalConfirm() {
  if (OutgameMain_->IsBusy() || CurrentSaveSlot_ == NoSlot) return;
  // On failure the dialogs stay open and the slot stays chosen, so the player can confirm again or
  // cancel.
  if (!SaveDataManager::Instance()->ClearUserData(CurrentSaveSlot_))
    return Log::Warning("ユーザーデータ削除失敗");

  OutgameMain_->SetIsBusy(true);
  // Forgetting the slot now means a later confirmation has nothing to delete until another slot is
  // picked.
  const int32_t slot = std::exchange(CurrentSaveSlot_, NoSlot);
  // Runs when the emptied slot has finished with its new picture. Until then the dialogs cover the
  // change and the busy flag refuses other requests.
  const auto on_finish = [this] {
    CloseDialogs();
    OutgameMain_->SetIsBusy(false);
  };
  RefreshSaveSlot(slot, SummaryOf(slot), {this, on_finish});
}

void SaveDataHandler::OnDeleteCancel() {
  CloseDialogs();
  CurrentSaveSlot_ = NoSlot;
}

void SaveDataHandler::CloseDialogs() {
  SetShown(DeleteDialogGO_, false);
  SetShown(DeleteConfirmationDialogGO_, false);
}

}  // namespace game

/*
 * Declares the component between the save slots, the delete dialogs and OutgameMain. The slots
 * call back with themselves as the argument, and the handler turns that into an index, which the
 * later dialog handlers rely on.
 */
#pragma once

#include "game/flow/screens/outgame_main.h"
#include "game/flow/screens/slots/save_slot.h"
#include "game/frame/save/save_data_manager.h"

namespace game {

/// The save-slot screen: it starts the game from a slot, or deletes one after two confirmations.
class SaveDataHandler : public engine::Component {
 public:
  static void Describe(engine::Fields<SaveDataHandler>& fields);

  // `on_finish` runs once the slot is done with its picture, or immediately if the scene has no
  // slot at that index.
  void RefreshSaveSlot(int32_t slot, const UserMetaData& meta_data, engine::Callback<> on_finish);
  /// The slots' buttons and the back button.
  void SetEventEnabled(bool enabled);

  void OnSelectSaveSlot(SaveSlot& slot);
  void OnDeleteSaveSlot(SaveSlot& slot);
  void OnDelete1stConfirm();
  void OnDeleteFinalConfirm();
  void OnDeleteCancel();

 private:
  static constexpr int32_t NoSlot = SaveDataManager::NoSlot;

  void OnEnable() override;

  void ChangeText();
  engine::Sequence CoRefresh();
  int32_t IndexOf(const SaveSlot& slot) const;
  void CloseDialogs();

  Ref<OutgameMain> OutgameMain_;
  std::array<Ref<SaveSlot>, SaveDataManager::UserSlotCount> SaveSlots_;
  Ref<SaveSlot> DeleteDialogSaveSlot_;
  Ref<Object> DeleteDialogGO_;
  Ref<Object> DeleteDialogCancel_;
  Ref<Object> DeleteDialogDelete_;
  Ref<Object> DeleteConfirmationDialogGO_;
  Ref<engine::Text> BackLabel_;
  Ref<engine::Text> Delete_;
  Ref<engine::Text> Cancel_;
  Ref<engine::Text> ConfirmationDialogMessage_;
  Ref<engine::Text> ConfirmationDialogOK_;
  Ref<engine::Text> ConfirmationDialogCancel_;
  Ref<engine::Text> FileSelect_;
  Ref<engine::Text> ConfirmDelete_;
  Ref<engine::Collider> BackCollider_;
  Ref<AssetBundleLoader> Loader_;
  // Set when a slot is picked for play or deletion, and back to NoSlot after a failed load, a
  // cancel or a deletion.
  int32_t CurrentSaveSlot_ = NoSlot;
  // Kept so that enabling the screen again can stop a refresh that is still waiting.
  engine::SequenceHandle Refreshing_;
};

}  // namespace game

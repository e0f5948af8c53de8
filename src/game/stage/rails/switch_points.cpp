/*
 * Chooses which piece a switch point stands for while a path is being built. Connect finds the
 * entry for the piece that the path comes from, picks a way on by the switch or the stored index,
 * and hands it to Select. Select copies that piece's successor and warp flag into this one, and
 * GetPoints then passes on its points, so RailPath can walk a switch point like plain track.
 */
#include "game/stage/rails/switch_points.h"

#include <algorithm>

namespace game {
namespace {

// The signed size keeps the comparison signed; an empty list has no valid index.
bool IsIndexOf(int32_t index, const auto& list) { return index >= 0 && index < std::ssize(list); }

}  // namespace

std::vector<Vector3> SwitchPoint::GetPoints(bool use_world_space) const {
  if (CurrentSelectRail_) return CurrentSelectRail_->GetPoints(use_world_space);
  WarnOfNoSelection();
  return {};
}

void SwitchPoint::Select(Ref<ConnectableObject> chosen) {
  // If A has selected B and B now chooses A, GetPoints would call back and forth without end. The
  // walk from A reaches B, so B drops its selection instead. A piece that chooses itself is caught
  // too.
  if (IsSelectedBy(chosen.Get())) {
    Log::Error("{0}: switch points select each other, so the track ends here", Name());
    CurrentSelectRail_ = nullptr;
  } else if (chosen) {
    CurrentSelectRail_ = chosen;
  }
  // Taken at the moment of selection, so Select must run before the path asks for the next piece.
  ConnectOutObject_ = CurrentSelectRail_ ? CurrentSelectRail_->ConnectOutObject() : nullptr;
  if (CurrentSelectRail_) WarpOut_ = CurrentSelectRail_->WarpOut();
}

// The walk ends, because Select never closes a ring.
bool SwitchPoint::IsSelectedBy(const ConnectableObject* piece) const {
  // Follows selections from one switch point to the next, and stops at a plain piece or at none.
  while (const auto* const point = dynamic_cast<const SwitchPoint*>(piece)) {
    if (point == this) return true;
    piece = point->CurrentSelectRail_.Get();
  }
  return false;
}

void BranchRail::ConnectRailInfo::Describe(engine::Fields<ConnectRailInfo>& fields) {
  fields.Add("ConnectInRail", &ConnectRailInfo::ConnectInRail);
  fields.Add("SwitchOffOutRail", &ConnectRailInfo::SwitchOffOutRail);
  fields.Add("SwitchOnOutRail", &ConnectRailInfo::SwitchOnOutRail);
}

void BranchRail::Describe(engine::Fields<BranchRail>& fields) {
  fields.Add("_WarpOut", &BranchRail::WarpOut_).Note("replaced by the selected piece's");
  fields.Add("_BranchSwitchOn", &BranchRail::BranchSwitchOn_);
  fields.Add("_ToggleSwitchWhenPassing", &BranchRail::ToggleSwitchWhenPassing_);
  fields.Add("_ConnectRailList", &BranchRail::ConnectRailList_);
}

void BranchRail::Connect(ConnectableObject& connect_in_object) {
  // Comes first, because the search below compares against ConnectInObject_.
  SwitchPoint::Connect(connect_in_object);
  const auto info = std::ranges::find_if(ConnectRailList_, [this](const ConnectRailInfo& entry) {
    return entry.ConnectInRail == ConnectInObject_;
  });
  // With no entry for this piece the last selection stands, and the switch does not toggle.
  if (info == ConnectRailList_.end()) {
    return Log::Warning("BranchRail={0}：Inレールに対応した接続するレール情報が設定されていません InRail={1}",
                        Name(), connect_in_object.Name());
  }

  const Ref<ConnectableObject> chosen = BranchSwitchOn_ ? info->SwitchOnOutRail : info->SwitchOffOutRail;
  if (!chosen) {
    Log::Warning(BranchSwitchOn_
                     ? "BranchRail={0}：切替スイッチがOnの際に接続するレールが設定されていません"
                     : "BranchRail={0}：切替スイッチがOffの際に接続するレールが設定されていません",
                 Name());
  }
  Select(chosen);
  // Toggling comes after the choice, so it affects the next pass. Starting at off, a path that
  // passes twice takes SwitchOffOutRail, then SwitchOnOutRail, and leaves the switch off again.
  if (ToggleSwitchWhenPassing_) BranchSwitchOn_ = !BranchSwitchOn_;
}

void BranchRail::WarnOfNoSelection() const {
  Log::Warning("BranchRail={0}：接続するレールが存在しません", Name());
}

void MultiBranchRail::ConnectRailInfo::Describe(engine::Fields<ConnectRailInfo>& fields) {
  fields.Add("ConnectInRail", &ConnectRailInfo::ConnectInRail);
  fields.Add("CurrentRailIndex", &ConnectRailInfo::CurrentRailIndex);
  fields.Add("ConnectOutRailList", &ConnectRailInfo::ConnectOutRailList);
}

void MultiBranchRail::Describe(engine::Fields<MultiBranchRail>& fields) {
  fields.Add("_WarpOut", &MultiBranchRail::WarpOut_).Note("replaced by the selected piece's");
  fields.Add("_ConnectRailInfoList", &MultiBranchRail::ConnectRailInfoList_);
}

void MultiBranchRail::SetConnectOutRailIndex(int32_t list_index, int32_t rail_index) {
  if (!IsIndexOf(list_index, ConnectRailInfoList_)) {
    return Log::Error("MultiBranchRail={0}：指定した番号={1}はレール情報リストの範囲外です。", Name(),
                      list_index);
  }
  // A reference, so that the index set below lands in the list itself and not in a copy.
  std::optional<ConnectRailInfo>& info = ConnectRailInfoList_[list_index];
  if (!info)
    return Log::Error("MultiBranchRail={0}：指定した番号={1}のリストは存在しません。", Name(), list_index);
  if (!IsIndexOf(rail_index, info->ConnectOutRailList)) {
    return Log::Error("MultiBranchRail={0}：指定した番号={1}は接続先リストの範囲外です。", Name(),
                      rail_index);
  }
  // Only this entry changes, and the current selection stays until the next Connect.
  info->CurrentRailIndex = rail_index;
}

void MultiBranchRail::Connect(ConnectableObject& connect_in_object) {
  SwitchPoint::Connect(connect_in_object);
  const auto entry = std::ranges::find_if(ConnectRailInfoList_, [this](const auto& info) {
    // Entries may be empty, so each is tested before it is read.
    return info && info->ConnectInRail == ConnectInObject_;
  });
  if (entry == ConnectRailInfoList_.end()) {
    return Log::Warning(
        "MultiBranchRail={0}：Inレールに対応した接続するレール情報が設定されていません InRail={1}", Name(),
        connect_in_object.Name());
  }

  const ConnectRailInfo& info = **entry;
  Ref<ConnectableObject> chosen;
  // The stored index may come straight from the described fields, without the checks of
  // SetConnectOutRailIndex. With three ways on, 0 to 2 pass and 3 leaves nothing chosen.
  if (IsIndexOf(info.CurrentRailIndex, info.ConnectOutRailList)) {
    chosen = info.ConnectOutRailList[info.CurrentRailIndex];
  } else {
    Log::Error("MultiBranchRail={0}：レール番号={1}がリストの範囲外です。", Name(), info.CurrentRailIndex);
  }
  if (!chosen) {
    Log::Warning("MultiBranchRail={0}：リスト番号={1}に{2}番のレールが設定されていません", Name(),
                 entry - ConnectRailInfoList_.begin(), info.CurrentRailIndex);
  }
  // With nothing chosen this keeps the last selection, if there is one.
  Select(chosen);
}

void MultiBranchRail::WarnOfNoSelection() const {
  Log::Warning("MultiBranchRail={0}：接続するレールが存在しません", Name());
}

}  // namespace game

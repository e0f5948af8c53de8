/*
 * Keeps an index into the area list and shows the area's name, its number and the size of the
 * list. OnEnable sets the index from the area the game is in, OnUpdate moves it by key, and both
 * pass through ShowArea to refresh the texts.
 */
#include "game/debug/pages/debug_page_area_teleporter.h"

#include "engine/xr/headset.h"
#include "game/flow/areas/game_manager.h"

namespace game {

using engine::Key;

void DebugPageAreaTeleporter::Describe(engine::Fields<DebugPageAreaTeleporter>& fields) {
  fields.Add("_AreaName", &DebugPageAreaTeleporter::AreaName_);
  fields.Add("_AreaNumCurrent", &DebugPageAreaTeleporter::AreaNumCurrent_);
  fields.Add("_AreaNumMax", &DebugPageAreaTeleporter::AreaNumMax_);
  fields.Add("AreaListBuffer", &DebugPageAreaTeleporter::AreaListBuffer_);
}

void DebugPageAreaTeleporter::OnEnable() {
  if (AreaListBuffer_.empty() || !GameManager::IsExists()) return;
  const auto current =
      std::ranges::find(AreaListBuffer_, GameManager::Instance()->CurrentAreaName(), &AreaSO::Data::Id);
  // An area that is not in the list makes the page begin at the first entry.
  Index_ = current == AreaListBuffer_.end() ? 0 : static_cast<int32_t>(current - AreaListBuffer_.begin());
  ShowArea();
  Show(AreaNumMax_, std::to_string(AreaListBuffer_.size()));
}

void DebugPageAreaTeleporter::OnUpdate() {
  const auto count = static_cast<int32_t>(AreaListBuffer_.size());
  if (count == 0) return;
  const auto& keys = engine::Global<engine::Headset>();
  const int32_t step = keys.IsKeyHeld(Key::LeftShift) || keys.IsKeyHeld(Key::RightShift) ? SkipValue : 1;
  if (keys.IsKeyDown(Key::RightArrow)) {
    // The index wraps round at the end: with 12 areas, a step of 5 from index 10 leads to 15 % 12
    // = 3.
    Index_ = (Index_ + step) % count;
  } else if (keys.IsKeyDown(Key::LeftArrow)) {
    // The remainder of a negative number is negative in C++, so going back adds the count instead:
    // with 12 areas, 2 - 5 = -3 becomes 9.
    Index_ -= step;
    if (Index_ < 0) Index_ += count;
  } else {
    return;
  }
  ShowArea();
}

void DebugPageAreaTeleporter::ShowArea() {
  if (Index_ < 0 || Index_ >= std::ssize(AreaListBuffer_)) return;
  Show(AreaName_, AreaListBuffer_[Index_].Id);
  // The index counts from 0, the display from 1, so that the last area shows the same number as
  // the maximum.
  Show(AreaNumCurrent_, std::to_string(Index_ + 1));
}

}  // namespace game

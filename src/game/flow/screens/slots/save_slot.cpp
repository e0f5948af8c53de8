/*
 * Presents one save slot from its summary: which parts are visible, the time played and a picture
 * of the area. SetMetaData updates the parts at once and leaves the picture to a sequence, which
 * loads it if none was supplied, draws it and then calls on_finish. The same component serves as a
 * selectable slot or as a mere display, depending on Mode_.
 */
#include "game/flow/screens/slots/save_slot.h"

#include <algorithm>

#include "game/flow/screens/screen_utils.h"

namespace game {
namespace {

/// Hours and minutes, held at 99:59.
std::string ClockText(int64_t seconds) {
  // 3725 seconds are 62 whole minutes and give 01:02. The cap is 5999 minutes, so 360000 seconds,
  // or 6000 minutes, still read 99:59.
  const int64_t minutes = std::min<int64_t>(seconds / 60, 99 * 60 + 59);
  return engine::Format("{0:02}:{1:02}", minutes / 60, minutes % 60);
}

}  // namespace

void SaveSlot::Describe(engine::Fields<SaveSlot>& fields) {
  fields.Add("_Mode", &SaveSlot::Mode_);
  fields.Add("_NewGameGO", &SaveSlot::NewGameGO_);
  fields.Add("_SaveBaseImageRenderer", &SaveSlot::SaveBaseImageRenderer_);
  fields.Add("_ProgressTime", &SaveSlot::ProgressTime_);
  fields.Add("_TimeLabel", &SaveSlot::TimeLabel_);
  fields.Add("_DeleteGO", &SaveSlot::DeleteGO_);
  fields.Add("_SaveSlotCollider", &SaveSlot::SaveSlotCollider_);
  fields.Add("_DeleteCollider", &SaveSlot::DeleteCollider_);
  fields.Add("_AssetBundleLoader", &SaveSlot::AssetBundleLoader_);
  fields.Add("_SaveBaseTex", &SaveSlot::SaveBaseTex_);
  fields.Handler("OnSelectEvent", &SaveSlot::OnSelectEvent);
  fields.Handler("OnDeleteEvent", &SaveSlot::OnDeleteEvent);
}

void SaveSlot::SetMetaData(const UserMetaData& meta_data, engine::Callback<> on_finish,
                           std::shared_ptr<engine::Texture> tex) {
  MetaData_ = meta_data;
  const bool is_used = MetaData_.IsValid();
  const bool is_choice = Mode_ == Mode::Save;
  SetCaption(NewGameGO_, "Start.Text.NewGame");
  SetCaption(TimeLabel_, "Start.Text.Time");
  // A selectable slot offers either a new game or deletion, depending on whether it is used. In
  // another mode it offers neither.
  SetShown(NewGameGO_, is_choice && !is_used);
  SetShown(DeleteGO_, is_choice && is_used);
  SetPointable(SaveSlotCollider_, is_choice);
  SetShown(ProgressTime_, is_used);
  SetShown(TimeLabel_, is_used);
  if (is_used && ProgressTime_) ProgressTime_->SetText(ClockText(MetaData_.ProgressTime));

  // Stopped before the texture is replaced, so that the sequence for an earlier summary cannot go
  // on to draw or report. Its on_finish is then not called by that sequence.
  LoadingPicture_.Stop();
  SaveBaseTex_ = std::move(tex);
  // An unused slot has a picture of its own, so it goes through the same loading path as a used
  // one.
  const std::string picture_name = is_used ? MetaData_.AreaName.value_or("") : AreaNameEmpty;
  LoadingPicture_ = Run(CoLoadPicture(BundleName(picture_name), std::move(on_finish)));
}

engine::Sequence SaveSlot::CoLoadPicture(std::string name, engine::Callback<> on_finish) {
  // A texture passed to SetMetaData skips the loading, and so does a slot without a loader.
  if (!SaveBaseTex_ && AssetBundleLoader_) {
    const auto is_loading = [this] { return AssetBundleLoader_->IsLoading(); };
    co_await engine::While(is_loading);  // slots may share a loader
    AssetBundleLoader_->LoadAsync<engine::Texture>(
        SaveBaseImagesFolderName, name,
        engine::Callback<std::shared_ptr<engine::Texture>>(this,
                                                           [this](auto picture) { SaveBaseTex_ = picture; }));
    // The first wait was for a load already under way in the loader; this one is for the slot's
    // own request, whose callback fills SaveBaseTex_.
    co_await engine::While(is_loading);
  }
  ShowPicture();
  // Reported whether or not there is a picture, because the slot screen counts these calls before
  // it fades in.
  on_finish();
}

void SaveSlot::ShowPicture() {
  if (!SaveBaseImageRenderer_) return;
  // The picture of an earlier summary must not stand in for one that failed to load.
  if (!AreaImageSetPropertyBlock(*SaveBaseImageRenderer_, SaveBaseTex_))
    SaveBaseImageRenderer_->ClearPropertyBlock();
}

// Sets both colliders whatever the mode or summary. SetMetaData also sets the slot's own collider,
// so the later of the two calls decides.
void SaveSlot::SetEventEnabled(bool enabled) {
  SetPointable(SaveSlotCollider_, enabled);
  SetPointable(DeleteCollider_, enabled);
}

bool SaveSlot::AreaImageSetPropertyBlock(engine::Renderer& renderer,
                                         std::shared_ptr<engine::Texture> texture) {
  // False tells the caller that the renderer was left untouched; ShowPicture then clears what an
  // earlier picture had set.
  if (!texture) return false;
  engine::PropertyBlock block;
  block.SetTexture("_MainTex", std::move(texture));
  renderer.SetPropertyBlock(block);
  return true;
}

}  // namespace game

/*
 * Runs the retry book from the choice of its picture to the player's pick. SetAreas starts the
 * Show sequence, which loads the picture and its maps, lays out the choices and opens the book;
 * OnUpdate then follows the opening animation and enables the pointer at its end. The Trigger
 * handlers record the pick, which a caller reads through SelectedAction and SelectedArea. Areas_
 * ties these steps together: its last entry is the current area, and a previous one, if offered,
 * comes first.
 */
#include "game/flow/retry/area_selector.h"

#include "engine/animation/name_hash.h"
#include "game/flow/screens/screen_utils.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

const int32_t HashSketchBookState = engine::StringToHash("Open");

void SetPlayerFunctions(Player::FunctionMask mask) {
  if (const Ref<Player> player = Player::Instance()) player->SetFunctionMask(mask, false);
}

// The layout gives only x and y, so the object keeps its own depth.
void MoveOnPage(Object& choice, Vector2 center) {
  choice.SetLocalPosition({center, choice.LocalPosition().z});
}

}  // namespace

void AreaSelector::Describe(engine::Fields<AreaSelector>& fields) {
  fields.Add("_UIRoot", &AreaSelector::UIRoot_);
  fields.Add("_RetryAreaSO", &AreaSelector::RetryAreaSO_).Required();
  fields.Add("_CurrentArea", &AreaSelector::CurrentArea_).Required();
  fields.Add("_PreviousArea", &AreaSelector::PreviousArea_).Required();
  fields.Add("_CameraLocator", &AreaSelector::CameraLocator_);
  fields.Add("_Loader", &AreaSelector::Loader_).Required();
  fields.Add("_PlayerFunctionMask", &AreaSelector::PlayerFunctionMask_);
  fields.Add("_SketchBookImage", &AreaSelector::SketchBookImage_).Required();
  fields.Add("_SketchBookRoot", &AreaSelector::SketchBookRoot_);
  fields.Add("_SketchBookAnimator", &AreaSelector::SketchBookAnimator_)
      .Required()
      .Note("with a state \"Open\"");
  fields.Add("_SketchBookSETransform", &AreaSelector::SketchBookSETransform_);
  fields.Add("_SketchBookSENormalizedTime", &AreaSelector::SketchBookSENormalizedTime_);
  fields.Add("_DebugAreaImageName", &AreaSelector::DebugAreaImageName_).Note("unused");
  fields.Handler("TriggerSelectArea", &AreaSelector::TriggerSelectArea);
  fields.Handler("TriggerBackToTitle", &AreaSelector::TriggerBackToTitle);
}

void AreaSelector::SetAreas(std::vector<UserData::AreaInfo> areas) {
  // An empty list is turned away because PictureKey takes the last entry without a test.
  if (areas.empty()) return Log::Warning("{0}: there is no area to offer", Name());
  Areas_ = std::move(areas);
  SelectedAction_ = SelectAction::None;
  SelectedArea_.reset();
  // A sequence still loading for an earlier list is stopped, so that it cannot lay out the book
  // after the new one has started.
  Showing_.Stop();
  Showing_ = Run(Show());
}

void AreaSelector::TriggerSelectArea(int32_t area_no) {
  // A single area has index 0, so area_no 1, the current area's number, becomes 0 here. With two
  // areas the numbers are the indexes.
  const int32_t index = Areas_.size() == 1 ? 0 : area_no;
  if (index < 0 || index >= std::ssize(Areas_))
    return Log::Warning("{0}: there is no area {1}", Name(), area_no);
  // Stored before the action, so whoever sees SelectArea also finds an area.
  SelectedArea_ = Areas_[index];
  Choose(SelectAction::SelectArea);
}

void AreaSelector::Choose(SelectAction action) {
  SelectedAction_ = action;
  SetPlayerFunctions(Player::FunctionMask::FixedCamera);
}

std::string AreaSelector::PictureKey() const {
  const std::string current = Areas_.back().AssetName();
  // For the previous area "A" and the current area "B" the key is "B]A"; for "B" alone it is "B".
  return Areas_.size() == 1 ? current : current + "]" + Areas_.front().AssetName();
}

engine::Sequence AreaSelector::Show() {
  const auto picture = std::make_shared<TexturePtr>();
  const auto normal_map = std::make_shared<TexturePtr>();
  const auto metallic = std::make_shared<TexturePtr>();
  const std::string key = PictureKey();
  co_await CoLoad(BundleName(key), picture);

  if (const RetryAreaSO::Data* const row = RetryAreaSO_ ? RetryAreaSO_->TryGet(key) : nullptr) {
    // A copy, since the sequence waits for loads below and should not depend on the table's row
    // staying in place meanwhile.
    const RetryAreaSO::Data layout = *row;
    PlaceChoices(layout);
    if (!layout.NormalMapTextureName.empty()) co_await CoLoad(layout.NormalMapTextureName, normal_map);
    if (!layout.MetallicTextureName.empty()) co_await CoLoad(layout.MetallicTextureName, metallic);
  } else {
    // Without a row the book still opens, with the choices where they were and no maps.
    Log::Error("RetryAreaSOの中に、エリア名は({0})のデータが見つかりません！", key);
  }
  AreaImageSetPropertyBlock(*SketchBookImage_, *picture, *normal_map, *metallic);
  OpenBook();
}

engine::Sequence AreaSelector::CoLoad(std::string name, std::shared_ptr<TexturePtr> texture) {
  // The callback shares ownership of the holder, so it has somewhere to write even if the waiting
  // sequence is stopped first.
  Loader_->LoadAsync<engine::Texture>(AreaImagesFolderName, name,
                                      [texture](TexturePtr loaded) { *texture = std::move(loaded); });
  co_await engine::While([this] { return Loader_->IsLoading(); });
}

void AreaSelector::PlaceChoices(const RetryAreaSO::Data& layout) {
  MoveOnPage(*CurrentArea_, layout.CurrentAreaCenter);
  CurrentArea_->SetEulerAngles({0, 0, layout.CurrentAreaZAxisAngle});
  PreviousArea_->SetActive(Areas_.size() > 1);
  if (Areas_.size() > 1) MoveOnPage(*PreviousArea_, layout.PreviousAreaCenter);
}

void AreaSelector::OpenBook() {
  VRManager::MoveViewTo(CameraLocator_);
  // The pointer is withheld while the book opens; OnUpdate gives it back when the animation has
  // ended.
  SetPlayerFunctions(PlayerFunctionMask_ & ~Player::FunctionMask::Pointer);
  SetShown(UIRoot_, true);
  SetShown(SketchBookRoot_, true);
  SketchBookAnimationIsPlaying_ = true;
  ScreenFade::PlayMain(Color::Clear, 1);
}

void AreaSelector::OnUpdate() {
  if (!SketchBookAnimationIsPlaying_) return;
  const engine::AnimatorStateInfo state = SketchBookAnimator_->GetCurrentStateInfo(0);
  // Until the animator reaches "Open", the normalized time belongs to another state and says
  // nothing about the book.
  if (state.ShortNameHash != HashSketchBookState) return;

  // The time is tested first, so the flag is set only when the sound is due. With the default of
  // 0.5 that is halfway through the animation.
  if (state.NormalizedTime >= SketchBookSENormalizedTime_ && !std::exchange(IsPlayedSketchBookSE_, true)) {
    const Object& source = SketchBookSETransform_ ? *SketchBookSETransform_ : Owner();
    SoundManager::Instance()->Play3D("Sketchbook06", source.Position(), source.Rotation());
  }
  // A normalized time of 1 is the end of the animation. Clearing the flag makes later updates
  // return at once.
  if (state.NormalizedTime >= 1) {
    SketchBookAnimationIsPlaying_ = false;
    SetPlayerFunctions(PlayerFunctionMask_ | Player::FunctionMask::Pointer);
    if (Player::IsExists()) Player::Instance()->Pointer()->SetFullCharge();
  }
}

bool AreaSelector::AreaImageSetPropertyBlock(engine::Renderer& renderer, TexturePtr texture,
                                             TexturePtr normal_map, TexturePtr metallic) {
  if (!texture) return false;
  engine::PropertyBlock block;
  block.SetTexture("_MainTex", std::move(texture));
  block.SetTexture("_BumpMap", std::move(normal_map));
  block.SetTexture("_MetallicGlossMap", std::move(metallic));
  renderer.SetPropertyBlock(block);
  return true;
}

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/flow/retry/retry_area_so.h"
#include "game/frame/asset_bundle_loader.h"
#include "game/frame/save/user_data.h"
#include "game/player/player.h"

namespace game {

/// The retry book: it opens on a picture of the areas in which the player may start again, and takes the
/// choice.
class AreaSelector : public engine::Component {
 public:
  enum class SelectAction { None, SelectArea, BackToTitle };

  static constexpr const char* AreaImagesFolderName = "retryareaimages";

  static void Describe(engine::Fields<AreaSelector>& fields);

  /// Shows the book. `areas` is the current area alone, or the previous area and then the current one.
  void SetAreas(std::vector<UserData::AreaInfo> areas);
  /// 0 is the previous area and 1 the current one. With one candidate the number does not matter.
  void TriggerSelectArea(int32_t area_no);
  void TriggerBackToTitle() { Choose(SelectAction::BackToTitle); }

  SelectAction SelectedAction() const { return SelectedAction_; }
  const std::optional<UserData::AreaInfo>& SelectedArea() const { return SelectedArea_; }

  using TexturePtr = std::shared_ptr<engine::Texture>;
  /// False, with nothing changed, for a null `texture`. The two maps are optional.
  static bool AreaImageSetPropertyBlock(engine::Renderer& renderer, TexturePtr texture, TexturePtr normal_map,
                                        TexturePtr metallic);

 private:
  /// Names a picture for an editor's preview. The game does not read it.
  struct DebugAreaImageName {
    static void Describe(engine::Fields<DebugAreaImageName>& fields) {
      fields.Add("AreaImageName", &DebugAreaImageName::AreaImageName);
    }

    std::string AreaImageName;
  };

  void OnUpdate() override;

  engine::Sequence Show();
  engine::Sequence CoLoad(std::string name, std::shared_ptr<TexturePtr> texture);
  std::string PictureKey() const;
  void PlaceChoices(const RetryAreaSO::Data& layout);
  void OpenBook();
  void Choose(SelectAction action);

  Ref<Object> UIRoot_;
  std::shared_ptr<RetryAreaSO> RetryAreaSO_;
  Ref<Object> CurrentArea_;
  Ref<Object> PreviousArea_;
  Ref<Object> CameraLocator_;
  std::vector<UserData::AreaInfo> Areas_;
  SelectAction SelectedAction_ = SelectAction::None;
  std::optional<UserData::AreaInfo> SelectedArea_;
  Ref<AssetBundleLoader> Loader_;
  Player::FunctionMask PlayerFunctionMask_ = Player::AllFunctions;
  Ref<engine::MeshRenderer> SketchBookImage_;
  Ref<Object> SketchBookRoot_;
  Ref<engine::Animator> SketchBookAnimator_;
  Ref<Object> SketchBookSETransform_;
  bool SketchBookAnimationIsPlaying_ = false;
  bool IsPlayedSketchBookSE_ = false;
  float SketchBookSENormalizedTime_ = 0.5f;
  DebugAreaImageName DebugAreaImageName_;
  engine::SequenceHandle Showing_;
};

}  // namespace game

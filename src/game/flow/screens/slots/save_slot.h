#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/frame/asset_bundle_loader.h"
#include "game/frame/captions/caption_text.h"
#include "game/frame/save/system_data.h"

namespace game {

/// Shows one save slot: the picture of its area and its play time, or that it is empty.
class SaveSlot : public engine::Component {
 public:
  enum class Mode {
    Save,    ///< One of the three that can be chosen.
    Delete,  ///< The copy in the delete dialog.
  };

  static constexpr const char* SaveBaseImagesFolderName = "outgamesavebase";
  /// The picture of an empty slot.
  static constexpr const char* AreaNameEmpty = "outgamesavebase";

  static void Describe(engine::Fields<SaveSlot>& fields);

  /// With no `tex` it loads the picture. `on_finish` follows once that is in place or has failed.
  void SetMetaData(const UserMetaData& meta_data, engine::Callback<> on_finish,
                   std::shared_ptr<engine::Texture> tex);
  const UserMetaData& MetaData() const { return MetaData_; }
  const std::shared_ptr<engine::Texture>& SaveBaseTex() const { return SaveBaseTex_; }

  void SetEventEnabled(bool enabled);
  void OnSelectEvent() { OnSelect(*this); }
  void OnDeleteEvent() { OnDelete(*this); }

  /// False, with nothing changed, for a null texture.
  static bool AreaImageSetPropertyBlock(engine::Renderer& renderer, std::shared_ptr<engine::Texture> texture);

  engine::Callback<SaveSlot&> OnDelete;
  engine::Callback<SaveSlot&> OnSelect;

 private:
  engine::Sequence CoLoadPicture(std::string name, engine::Callback<> on_finish);
  void ShowPicture();

  Mode Mode_ = Mode::Save;
  Ref<engine::Text> NewGameGO_;
  Ref<engine::MeshRenderer> SaveBaseImageRenderer_;
  Ref<engine::Text> ProgressTime_;
  Ref<engine::Text> TimeLabel_;
  Ref<Object> DeleteGO_;
  UserMetaData MetaData_;
  Ref<engine::Collider> SaveSlotCollider_;
  Ref<engine::Collider> DeleteCollider_;
  Ref<AssetBundleLoader> AssetBundleLoader_;
  std::shared_ptr<engine::Texture> SaveBaseTex_;
  engine::SequenceHandle LoadingPicture_;
};

}  // namespace game

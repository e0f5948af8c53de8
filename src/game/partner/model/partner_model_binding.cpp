/*
 * Collects the components of one partner model and lends a room's colliders to its ribbon cloth.
 * Initialize must run first, because the collider methods do nothing until the ribbon is known.
 * Adding keeps a copy of the model's own colliders, and reverting puts that copy back and forgets
 * it.
 */
#include "game/partner/model/partner_model_binding.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/audio/phoneme_lip_sync.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/body/springs/spring_manager.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/const.h"
#include "game/frame/sound/sound_agent.h"

namespace game {
namespace {

bool IsRibbon(const Ref<engine::Cloth>& cloth) {
  // Only the cloth's name is lowered, so the word searched for must itself be in lower case;
  // "HairRibbon" then matches. Taking the letter as unsigned matters because tolower is undefined
  // for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return !std::ranges::search(cloth->Name(), std::string_view("ribbon"), {}, lower).empty();
}

/// The new colliders followed by the present ones, or only the present ones when that would be too many.
template <class List>
List Join(List added, const List& present, size_t limit, std::optional<List>& cache) {
  if (added.size() + present.size() > limit) return present;
  // Only the first successful join fills the cache. A second one would find the room's colliders
  // among the present ones and must not store them as the model's own. A refused join leaves the
  // cache empty: with a limit of 16 and 10 present, 6 more are taken but 7 are not.
  if (!cache) cache = present;
  added.insert(added.end(), present.begin(), present.end());
  return added;
}

}  // namespace

void PartnerModelBinding::Describe(engine::Fields<PartnerModelBinding>& fields) {
  fields.Add("_Type", &PartnerModelBinding::Type_);
  fields.Add("_NeckTransform", &PartnerModelBinding::NeckTransform_);
  fields.Add("_EyePointerDetectorTransform", &PartnerModelBinding::EyePointerDetectorTransform_)
      .Note("published as PARTNER_EYEPOINTER_DETECTOR");
  fields.Add("_VoiceSoundAgent", &PartnerModelBinding::VoiceSoundAgent_);
  fields.Add("_EyeJitterControllers", &PartnerModelBinding::EyeJitterControllers_);
}

void PartnerModelBinding::Initialize() {
  if (std::exchange(IsInitialized_, true)) return;
  Object& model = Owner();
  Animator_ = model.GetComponent<engine::Animator>();
  LocoAgent_ = model.GetComponent<LocomotionSimpleAgent>();
  ShortLocoAgent_ = model.GetComponent<ShortLocomotionAgent>();
  IK_ = model.GetComponent<IKManager>();
  AnimEventListener_ = model.GetComponent<AnimationEventListener>();
  SpringManager_ = model.GetComponent<SpringManager>();
  PhonemeLipSync_ = model.GetComponent<engine::PhonemeLipSync>();
  Clothes_ = model.GetComponentsInChildren<engine::Cloth>(engine::Search::IncludeInactive);
  MeshRoot_ = model.GetComponentInChildren<MeshRoot>(engine::Search::IncludeInactive);
  SkeletonRoot_ = model.GetComponentInChildren<SkeletonRoot>(engine::Search::IncludeInactive);

  // This search comes last because a model without a ribbon leaves the method here; a lookup
  // placed below would be skipped for it. The first match wins.
  const auto ribbon = std::ranges::find_if(Clothes_, IsRibbon);
  if (ribbon == Clothes_.end()) return Log::Warning("リボンのClothが見つかりませんでした。");
  RibbonCloth_ = *ribbon;
}

void PartnerModelBinding::AddRibbonClothColliders(std::span<const Ref<engine::Collider>> colliders) {
  if (!RibbonCloth_) return;
  // A repeated call is reported but still carried out, on top of what the ribbon already holds.
  if (ClothCapsuleColliderCache_ || ClothSphereColliderCache_) {
    Log::Error("Clothへのコライダーの登録が重複しています。既にコライダーはセット済みです。");
  }
  Capsules capsules;
  Spheres spheres;
  for (const Ref<engine::Collider>& collider : colliders) {
    if (!collider) continue;
    if (collider->Owner().Layer() != Const::LayerClothCollider()) {
      Log::Error("レイヤーをClothColliderに設定してください。SceneObject:{0}", collider->Name());
    } else if (const auto capsule = collider.As<engine::CapsuleCollider>()) {
      capsules.push_back(capsule);
    } else if (const auto sphere = collider.As<engine::SphereCollider>()) {
      // The cloth takes spheres in pairs, and a room's sphere fills only the first place.
      spheres.push_back({sphere, nullptr});
    }
  }
  engine::Cloth& cloth = *RibbonCloth_;
  cloth.SetCapsuleColliders(
      Join(std::move(capsules), cloth.CapsuleColliders(), ClothCapsuleLimit, ClothCapsuleColliderCache_));
  cloth.SetSphereColliders(
      Join(std::move(spheres), cloth.SphereColliders(), ClothSphereLimit, ClothSphereColliderCache_));
}

void PartnerModelBinding::RevertRibbonClothColliders() {
  if (!RibbonCloth_) return;
  // The exchange empties the cache, so a second revert does nothing and the next join stores
  // afresh. A kind that was never joined has no cache and is left alone, while an empty list of
  // the model's own is still put back.
  if (const auto own = std::exchange(ClothCapsuleColliderCache_, {})) RibbonCloth_->SetCapsuleColliders(*own);
  if (const auto own = std::exchange(ClothSphereColliderCache_, {})) RibbonCloth_->SetSphereColliders(*own);
}

}  // namespace game

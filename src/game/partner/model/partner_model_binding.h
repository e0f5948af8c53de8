#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/cloth/cloth.h"
#include "game/partner/model/eye_jitter_controller.h"

namespace engine {
class Animator;
class PhonemeLipSync;
}  // namespace engine

namespace game {

class AnimationEventListener;
class IKManager;
class LocomotionSimpleAgent;
class MeshRoot;
class ShortLocomotionAgent;
class SkeletonRoot;
class SoundAgent;
class SpringManager;

/// Sits beside the animator of one of the partner's models, and knows where that model's parts are.
class PartnerModelBinding : public engine::Component {
 public:
  enum class ModelType { Default, Ending };

  static constexpr size_t ModelTypeCount = 2;
  // The most colliders that the ribbon may hold.
  static constexpr size_t ClothSphereLimit = 32;
  static constexpr size_t ClothCapsuleLimit = 16;

  static void Describe(engine::Fields<PartnerModelBinding>& fields);

  /// Looks the parts up, once.
  void Initialize();

  /// Lets the ribbon meet a room's capsules and spheres. A kind that would pass its limit is left out whole.
  void AddRibbonClothColliders(std::span<const Ref<engine::Collider>> colliders);
  /// Leaves the ribbon with the model's own colliders.
  void RevertRibbonClothColliders();

  ModelType Type() const { return Type_; }
  /// Where others look when they look at her.
  Ref<Object> NeckTransform() const { return NeckTransform_; }
  Ref<Object> EyePointerDetectorTransform() const { return EyePointerDetectorTransform_; }
  Ref<SoundAgent> VoiceSoundAgent() const { return VoiceSoundAgent_; }
  std::span<const Ref<EyeJitterController>> EyeJitterControllers() const { return EyeJitterControllers_; }

  // None before Initialize.
  Ref<engine::Animator> GetAnimator() const { return Animator_; }
  Ref<IKManager> IK() const { return IK_; }
  Ref<LocomotionSimpleAgent> LocoAgent() const { return LocoAgent_; }
  Ref<ShortLocomotionAgent> ShortLocoAgent() const { return ShortLocoAgent_; }
  Ref<AnimationEventListener> AnimEventListener() const { return AnimEventListener_; }
  Ref<SpringManager> GetSpringManager() const { return SpringManager_; }
  std::span<const Ref<engine::Cloth>> Clothes() const { return Clothes_; }
  Ref<MeshRoot> GetMeshRoot() const { return MeshRoot_; }
  Ref<SkeletonRoot> GetSkeletonRoot() const { return SkeletonRoot_; }
  Ref<engine::PhonemeLipSync> GetPhonemeLipSync() const { return PhonemeLipSync_; }
  Ref<engine::Cloth> RibbonCloth() const { return RibbonCloth_; }

 private:
  using Capsules = std::vector<Ref<engine::CapsuleCollider>>;
  using Spheres = std::vector<engine::ClothSphereColliderPair>;

  ModelType Type_ = ModelType::Default;
  Ref<Object> NeckTransform_;
  Ref<Object> EyePointerDetectorTransform_;
  Ref<SoundAgent> VoiceSoundAgent_;
  std::vector<Ref<EyeJitterController>> EyeJitterControllers_;

  Ref<engine::Animator> Animator_;
  Ref<IKManager> IK_;
  Ref<LocomotionSimpleAgent> LocoAgent_;
  Ref<ShortLocomotionAgent> ShortLocoAgent_;
  Ref<AnimationEventListener> AnimEventListener_;
  Ref<SpringManager> SpringManager_;
  std::vector<Ref<engine::Cloth>> Clothes_;
  Ref<MeshRoot> MeshRoot_;
  Ref<SkeletonRoot> SkeletonRoot_;
  Ref<engine::PhonemeLipSync> PhonemeLipSync_;
  bool IsInitialized_ = false;
  Ref<engine::Cloth> RibbonCloth_;
  // The model's own colliders, while a room's are added.
  std::optional<Capsules> ClothCapsuleColliderCache_;
  std::optional<Spheres> ClothSphereColliderCache_;
};

}  // namespace game

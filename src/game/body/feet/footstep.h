#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/body/rig/animation_event_listener.h"
#include "game/frame/const.h"
#include "game/frame/frame_order.h"
#include "game/frame/sound/group_id.h"

namespace game {

/// Sounds a character's steps by the floor under her, on the step events or the step curve of her clips.
/// While disabled it is silent, but keeps following both.
class Footstep : public engine::Component {
 public:
  struct FootstepTuple {
    static void Describe(engine::Fields<FootstepTuple>& fields);

    GameConst::FloorMaterial FloorMaterial = GameConst::DefaultFloorMaterial;
    GroupId SoundId;
  };

  static constexpr std::string_view RightFootstepEventName = "FootstepR";
  static constexpr std::string_view LeftFootstepEventName = "FootstepL";
  /// Seconds after a step in which no other sounds.
  static constexpr float IgnoreIntervalTime = 0.1666f;
  /// The curve sounds a step as it rises through the first, and again only after falling to the second.
  static constexpr float FootstepCurvePlayThreshold = 0.33f;
  static constexpr float FootstepCurveCalmDownThreshold = 0.1f;

  static void Describe(engine::Fields<Footstep>& fields);

  /// For a change of model; the step events then come from the new animator's listener.
  void SetReferences(Ref<Object> foot_l_transform, Ref<Object> foot_r_transform,
                     Ref<engine::Animator> animator);
  /// The step sounds later in this frame, once the feet are where they will be seen.
  void PlayFootstepByEvent(const std::string& reason);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { FootstepReasonByEvent_.clear(); }
  void OnLateUpdate() override;
  void OnDestroy() override { StopListening(); }
  int LateUpdatePriority() const override { return LateOrder::Footsteps; }

  void Listen();
  void StopListening();
  void StartFollowingCurve();
  engine::Sequence CoFollowCurve();
  void FollowCurve();
  void PlayFootstepInternal(std::string_view reason);
  const std::string& SoundIdAt(Vector3 position);

  Ref<Object> FootLTransform_, FootRTransform_;
  Ref<engine::Animator> Animator_;
  Ref<AnimationEventListener> AnimationEventListener_;
  std::string DefaultFootstepSEID_ = "Footstep_Default";
  std::vector<FootstepTuple> FootstepList_;
  bool HasFootstepCurve_ = true;
  bool EnableDebugLog_ = false;

  engine::LayerMask CollisionLayerMask_;
  float LastFootstepCurveValue_ = 0;
  bool WaitFootstepCurveCalmDown_ = false;
  float FootstepIgnoreTime_ = 0;
  std::string FootstepReasonByEvent_;
  engine::SequenceHandle FollowingCurve_;
};

}  // namespace game

// The clips that lay one of the partner's hands on a target, and take it off again.
#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/body/ik/ik_manager.h"

namespace game {

/// A hand's effector as a clip found it at its start.
class EffectorBlend {
 public:
  /// Warns when there is no partner.
  void Begin(IKManager::EffectorType type, const Object& director_owner);
  /// Null before Begin, and without a partner.
  engine::IKEffector* Effector() const { return IK_ ? IK_->GetIKEffector(Type_) : nullptr; }
  /// Sets the weights the share `t` of the way from their start to `goal`.
  void Apply(float goal, float t, bool with_rotation) const;

 private:
  Ref<IKManager> IK_;
  IKManager::EffectorType Type_ = IKManager::EffectorType::LeftHand;
  float PositionWeight_ = 0;
  float RotationWeight_ = 0;
};

/// Reaches for a target over the clip's length. The hand stays there afterwards.
struct ActivatePartnerEffector {
  static void Describe(engine::Fields<ActivatePartnerEffector>& fields);

  engine::Exposed<Object> EffectorTarget;
  IKManager::EffectorType ActivateEffectorType = IKManager::EffectorType::LeftHand;
  bool ApplyRotation = false;
};

class ActivatePartnerEffectorBehaviour : public engine::Behaviour<ActivatePartnerEffector> {
  void OnPlay() override;
  void OnFrame() override;
  void OnPause() override;

  EffectorBlend Blend_;
};

/// Gives a hand back to the animation over the clip's length.
struct DeactivatePartnerEffector {
  static void Describe(engine::Fields<DeactivatePartnerEffector>& fields);

  IKManager::EffectorType DeactivateEffectorType = IKManager::EffectorType::LeftHand;
};

class DeactivatePartnerEffectorBehaviour : public engine::Behaviour<DeactivatePartnerEffector> {
  void OnPlay() override { Blend_.Begin(DeactivateEffectorType, Owner()); }
  void OnFrame() override { Blend_.Apply(0, ClipProgress(), true); }
  void OnPause() override;
  void OnGraphStop() override { Release(); }

  void Release() const;

  EffectorBlend Blend_;
};

namespace PartnerTracks {
struct ActivatePartnerEffectorTrack : engine::TrackOf<ActivatePartnerEffectorBehaviour> {};
struct DeactivatePartnerEffectorTrack : engine::TrackOf<DeactivatePartnerEffectorBehaviour> {};
}  // namespace PartnerTracks

}  // namespace game

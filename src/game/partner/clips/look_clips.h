// The clips that direct a gaze.
#pragma once

#include <memory>
#include <string>

#include "engine/timeline/timeline_track.h"
#include "game/body/ik/ik_manager.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/partner_look_at_request.h"

namespace game {

/// Competes for the partner's gaze, as a command, while it plays.
struct PartnerLookAtRequestPlayable {
  static void Describe(engine::Fields<PartnerLookAtRequestPlayable>& fields);

  PartnerCommandGeneric::ActionLookType LookType = PartnerCommandGeneric::ActionLookType::Object;
  engine::Exposed<Object> Target;
  ReferenceResolver::Type ExtraTarget = ReferenceResolver::Type::None;
  std::string TargetVariableName;
  Vector3 Offset;
  float ContinueTime = -1;
  int32_t InterestLevel = 0;
};

class PartnerLookAtRequestBehaviour : public engine::Behaviour<PartnerLookAtRequestPlayable> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override { Request_->IsExpired = true; }

  Ref<Object> FindTarget() const;
  Ref<Object> FindVariableTarget() const;

  std::shared_ptr<PartnerLookAtRequest> Request_;
};

/// Gives any character's IK owner a look target while it plays, past the look-at AI.
struct LookAtTargetPlayable {
  static void Describe(engine::Fields<LookAtTargetPlayable>& fields);

  std::string IKResolverName;
  engine::Exposed<IKManager> IK;
  ReferenceResolver::Type LookAtTargetType = ReferenceResolver::Type::None;
  engine::Exposed<Object> LookAtTargetObject;
  Vector3 Offset;
};

class LookAtTargetPlayableBehaviour : public engine::Behaviour<LookAtTargetPlayable> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;
};

/// Scales, while it plays, how fast a look fades in and out.
struct SetLookAtSpeedScale {
  static void Describe(engine::Fields<SetLookAtSpeedScale>& fields);

  engine::Exposed<IKManager> IK;
  float LookAtSpeedScale = 1;
};

class SetLookAtSpeedScaleBehaviour : public engine::Behaviour<SetLookAtSpeedScale> {
  void OnPlay() override;
  void OnPause() override;
};

namespace PartnerTracks {
struct PartnerLookAtRequestTrack : engine::TrackOf<PartnerLookAtRequestBehaviour> {};
}  // namespace PartnerTracks

namespace CommonTracks {
struct LookAtTargetPlayableTrack : engine::TrackOf<LookAtTargetPlayableBehaviour> {};
struct SetLookAtSpeedScaleTrack : engine::TrackOf<SetLookAtSpeedScaleBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

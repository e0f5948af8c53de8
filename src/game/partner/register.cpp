/*
 * Passes the partner's components, state machine actions and tracks to the registry as template
 * arguments, grouped by what they deal with; no object is created here. A new type needs its
 * header above and its name in one of the Add calls.
 */
#include "game/partner/register.h"

#include "game/partner/actions/partner_action_dialog.h"
#include "game/partner/actions/partner_action_generic.h"
#include "game/partner/clips/effector_clips.h"
#include "game/partner/clips/look_clips.h"
#include "game/partner/clips/partner_switches.h"
#include "game/partner/gaze/pointer_look_at.h"
#include "game/partner/model/overwrite_eye_jitter_params.h"
#include "game/partner/requests/checkpoint.h"
#include "game/partner/requests/direct_actions.h"
#include "game/partner/requests/partner_dialog_action.h"
#include "game/partner/requests/request_partner_action.h"
#include "game/partner/voice/bones_only_blend_system.h"
#include "game/partner/voice/vocalization_controller.h"
#include "game/partner/voice/voice_actions.h"

namespace game::partner {

void Register(engine::Registry& registry) {
  registry.Add<EyeJitterController, OverwriteEyeJitterParams, Partner, PartnerModelBinding>();
  registry.Add<PartnerActionDialog, PartnerActionGeneric, PartnerAI>();
  // The base PartnerRequest is not listed, as its fields come in through Inherit in the two
  // request actions. Nor are the commands, which the actions build with make_shared.
  registry.Add<PartnerDialogAction, RequestPartnerAction, RequestPartnerChainAction, RPABeginAction,
               RPAEndAction>();
  // These three act on the partner directly, without a command or a chain.
  registry.Add<PartnerForceIdle, PartnerSetModelBinding, WarpPartner>();
  registry.Add<LookAtAI, LookAtProximityObject, PartnerLookAtAI, PointerLookAt>();
  registry
      .Add<BonesOnlyBlendSystem, LipSyncHelper, PartnerPlayVoice, PartnerStopVoice, VocalizationController>();
  // Tracks are named with their scope, PartnerTracks or CommonTracks. Names such as WarpPartner
  // need none, because game::partner lies within game.
  registry.Add<PartnerActivateMeshRoot, PartnerTracks::ActivatePartnerEffectorTrack,
               PartnerTracks::ActivatePartnerMeshRootTrack, PartnerTracks::DeactivatePartnerAITrack,
               PartnerTracks::DeactivatePartnerEffectorTrack, PartnerTracks::DeactivatePartnerLipSyncTrack,
               PartnerTracks::EnablePartnerFootstepTrack, PartnerTracks::PartnerLookAtRequestTrack,
               CommonTracks::LookAtTargetPlayableTrack, CommonTracks::SetLookAtSpeedScaleTrack>();
}

}  // namespace game::partner

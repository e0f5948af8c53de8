/*
 * Lets a state machine start or cut the partner's voice through her vocalization controller, which
 * is looked up at the moment of use.
 */
#include "game/partner/voice/voice_actions.h"

#include "game/frame/sound/global_group_id.h"
#include "game/partner/partner.h"
#include "game/partner/voice/vocalization_controller.h"

namespace game {
namespace {

// Null without a partner, and both actions then do nothing.
Ref<VocalizationController> FindVoice() {
  return Partner::IsExists() ? Partner::Instance()->GetVocalizationController() : nullptr;
}

}  // namespace

void PartnerPlayVoice::Describe(engine::Fields<PartnerPlayVoice>& fields) {
  fields.Add("ID", &PartnerPlayVoice::ID_);
  fields.Add("Volume", &PartnerPlayVoice::Volume_).Note("1 when left out");
  fields.Add("DelayTime", &PartnerPlayVoice::DelayTime_);
  fields.Shorthand("ID");
}

void PartnerPlayVoice::Act() {
  // A delay of zero or less plays within this same call, without a sequence.
  if (DelayTime_.Value() > 0) {
    Run(CoPlayLater());
  } else {
    Play();
  }
}

engine::Sequence PartnerPlayVoice::CoPlayLater() {
  co_await engine::Seconds(DelayTime_.Value());
  // The id, the volume and the partner are read only now, so changes made during the wait count.
  Play();
}

void PartnerPlayVoice::Play() const {
  const std::string voice_id = GlobalGroupId::Resolve(ID_.Value());
  if (const auto voice = FindVoice()) voice->PlayVoice(voice_id, Volume_.ValueOr(1), nullptr);
}

void PartnerStopVoice::Act() {
  if (const auto voice = FindVoice()) voice->StopVoice();
}

}  // namespace game

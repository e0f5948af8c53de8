/*
 * Has the partner speak from two kinds of clip, one with an id from a field or variable, the other
 * with an id made from a prefix and the language. Both end in Say, which stays silent when there
 * is no PartnerVoice.
 */
#include "game/scripting/sound/voice_clips.h"

#include "game/frame/captions/caption_manager.h"
#include "game/frame/sound/global_group_id.h"
#include "game/frame/voice/partner_voice.h"

namespace game {
namespace {

void Say(std::string_view voice_id, float volume) {
  if (const auto voice = PartnerVoice::Find()) voice->PlayVoice(voice_id, volume, nullptr);
}

std::string CurrentLanguage() {
  if (CaptionManager::IsExists()) return CaptionManager::Instance()->GetLanguage();
  Log::Error("PlayMultiLanguageVoice：CaptionManagerが存在しません");
  return "";
}

}  // namespace

void PlayVoicePlayable::Describe(engine::Fields<PlayVoicePlayable>& fields) {
  fields.Add("_ID", &PlayVoicePlayable::ID);
  fields.Add("_Volume", &PlayVoicePlayable::Volume);
  fields.Add("_IDVariableName", &PlayVoicePlayable::IDVariableName);
}

void PlayVoicePlayableBehaviour::OnPlay() {
  // With Variables_ set, the ID field is not consulted: a variable without text means no voice,
  // and no warning here.
  const auto id = Variables_ ? Variables_->GetText(IDVariableName) : ID;
  if (id) Say(GlobalGroupId::Resolve(*id), Volume);
}

void PlayMultiLanguageVoice::Describe(engine::Fields<PlayMultiLanguageVoice>& fields) {
  fields.Add("_VoiceIdPrefix", &PlayMultiLanguageVoice::VoiceIdPrefix);
  fields.Add("_Volume", &PlayMultiLanguageVoice::Volume);
}

// A prefix "line_" and a language "en" give "line_en". This id skips GlobalGroupId.
void PlayMultiLanguageVoiceBehaviour::OnPlay() { Say(VoiceIdPrefix + CurrentLanguage(), Volume); }

}  // namespace game

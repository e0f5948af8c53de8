#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/sound/sound_agent.h"

namespace game {

/// Starts a sound, or the next member of a family of sounds, on an agent.
class SoundAgentPlay : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SoundAgentPlay>& fields);

 private:
  void Act() override;

  Ref<SoundAgent> SourceSoundAgent_;
  engine::FsmString PlaySeId_;
  engine::FsmBool IsLoop_;
  engine::FsmFloat Volume_ = 1;
  engine::FsmFloat FadeTime_;
};

class SoundAgentStop : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SoundAgentStop>& fields);

 private:
  void Act() override;

  Ref<SoundAgent> SourceSoundAgent_;
  engine::FsmFloat FadeTime_;
};

}  // namespace game

#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/frame/characters/reference_resolver.h"
#include "game/frame/voice/voice_play_list_player.h"

namespace game {
class IKManager;
}

namespace game::DobutsuShogi {

/// Somebody who watches the game: she glances about, and if she is the partner she can comment.
class SpectatorController : public engine::Component {
 public:
  /// A character, or with no type a point.
  struct LookTarget {
    static void Describe(engine::Fields<LookTarget>& fields);
    Ref<Object> GetTransform() const;

    ReferenceResolver::Type LookType = ReferenceResolver::Type::None;
    Ref<Object> LookPoint;
  };

  static void Describe(engine::Fields<SpectatorController>& fields);

  /// Stays off while there is no spectator.
  void SetLookEnabled(bool enabled);
  /// Cuts short what she was going to say. Her gaze stays as it is until the lines are over.
  void Talk(std::span<const std::string> voice_ids, Ref<Object> look_target);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void LookAhead();
  void Glance();

  bool UsePartner_ = false;
  Ref<Object> Spectator_;
  std::vector<LookTarget> LookTargets_;
  float LookDurationMin_ = 3, LookDurationMax_ = 5;  // seconds
  float NeutralDurationMin_ = 3, NeutralDurationMax_ = 5;
  Vector3 LookOffset_;

  bool IsLookEnabled_ = false;
  Ref<IKManager> SpectatorIK_;
  Ref<Object> CurrentLookTarget_;
  float LookStateRestTime_ = 0;
  bool IsLookOnTalk_ = false;
  Ref<VoicePlayListPlayer> SpectatorVoicePlayListPlayer_;
};

}  // namespace game::DobutsuShogi

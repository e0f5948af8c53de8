#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/body/locomotion/move_setting_so.h"
#include "game/frame/voice/trigger_and_voice_setting_so.h"
#include "game/partner/gaze/look_at_request.h"

namespace game {

class PartnerCommandGeneric;

/// A look request that waits for one of its conditions, and may make the partner turn or walk to its target.
class PartnerLookAtRequest : public LookAtRequest {
 public:
  /// Bits.
  enum class VisionMode : int32_t { WithinVision = 1, OutOfVision = 2 };
  static constexpr auto AllVisionModes = static_cast<VisionMode>(-1);

  enum class ActionType : int32_t { LookOnly, TurnTowards, MoveTowards, TurnTowardsPlayerFixed };

  /// Something that she may do once she has looked long enough at a proximity object.
  struct PostActionSetting {
    enum class Type : int32_t { LookOnly, Motion, TurnMotion, ApproachPlayer };

    static void Describe(engine::Fields<PostActionSetting>& fields);

    Type Action = Type::LookOnly;
    float Chance = 0;    ///< A weight among the settings of one condition.
    float Duration = 0;  ///< Seconds until she lets go of the look.
    std::shared_ptr<TriggerAndVoiceSettingSO> TriggerAndVoice;
    MoveTargetCondition Pace = MoveTargetCondition::Normal;
    Ref<Object> MoveLocator;  ///< Where she approaches in place of the player.
    float MoveGoalRadius = 0.1f;
  };
  using PostActionSettingList = std::vector<PostActionSetting>;

  /// When the request may have the gaze, and what she then does. The default always passes, and only looks.
  struct ActiveCondition {
    static void Describe(engine::Fields<ActiveCondition>& fields);

    VisionMode Vision = AllVisionModes;
    bool IdleStateOnly = false;
    float IdleDelay = 0;  ///< Seconds for which she must have been idle.
    ActionType Action = ActionType::LookOnly;
    int32_t Priority = 0;  ///< Of the reaction's command.
    MoveTargetCondition Pace = MoveTargetCondition::Normal;
    Ref<Object> MoveLocator;  ///< Where she walks in place of the target.
    float ActionDelayTime = 0;
    float AcceptableRadius = 0.1f;
    float VoicePlayChance = 0.5f;
    PostActionSettingList PostActionSettings;
  };
  using ConditionList = std::vector<ActiveCondition>;

  /// A request with the default condition alone.
  static std::shared_ptr<PartnerLookAtRequest> CreateLookOnly(LookAtRequestType type, Ref<Object> target,
                                                              Vector3 offset, int32_t interest_level);

  bool CanActivate() override;
  void OnActivated() override;

  /// What the last CanActivate chose; null when no condition passed.
  const std::shared_ptr<const ActiveCondition>& EffectiveActiveCondition() const {
    return EffectiveActiveCondition_;
  }
  /// A generic command that expires, while it waits, once this request has lost the gaze.
  std::shared_ptr<PartnerCommandGeneric> CreateCommand(const std::string& name, int32_t priority);
  /// Pushes a chain of its own. A command that the arbiter refuses fails at once.
  static void PushCommand(const std::shared_ptr<PartnerCommandGeneric>& command);
  /// The fixed turn for an angle: -1 to the left, 1 to the right, 0 straight ahead.
  static int32_t TurnDirection(float angle) { return (angle > 0) - (angle < 0); }

  /// Tried in order. With none the request never gets the gaze.
  std::shared_ptr<const ConditionList> ActiveConditions;

 private:
  bool Passes(const ActiveCondition& condition) const;
  bool HasGaze() const;
  void IssueRPACommand(const ActiveCondition& condition);
  void EndReaction(bool is_succeeded);

  std::shared_ptr<const ActiveCondition> EffectiveActiveCondition_;
};

}  // namespace game

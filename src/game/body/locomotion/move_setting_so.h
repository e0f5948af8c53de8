#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/asset.h"
#include "game/frame/prelude.h"

namespace game {

/// How fast a character walks, and how she slows down before her goal. Metres and seconds.
class MoveSettingSO : public engine::Asset {
 public:
  static void Describe(engine::Fields<MoveSettingSO>& fields);
  /// For an order that names no setting.
  static const std::shared_ptr<const MoveSettingSO>& Default();

  float AgentSpeed = 0.5f;
  float AgentAcceleration = 8;
  float StrafeSpeed = 0.5f;
  float StrafeAcceleration = 8;
  /// The length of path before the goal radius over which she slows down.
  float ApproachSlowDownRadius = 0.5f;
  /// Following the agent: the share of the speed that a frame keeps. Strafing: the share that a second loses.
  float ApproachSlowDownRate = 0.95f;
  float ApproachSlowDownMinSpeed = 0.2f;
  /// The share of the animator's values that a frame keeps on the way to idle.
  float GoalSlowDownRate = 0.9f;
  /// The length of path left at which she begins to face the final direction.
  float FaceGoalDirectionDist = 1;
  /// Degrees a frame.
  float FaceGoalRotateSpeed = 30;
};

enum class MoveConditionType { Partner, Target };
enum class PartnerCondition { Normal, Tired, CarryLightObject, CarryHeavyObject };
enum class MoveTargetCondition { Fast, Normal, VerySlow, Slow };

/// Picks a move setting by the state of the one who walks and by the urgency of the order.
class MoveSettingMatrixSO : public engine::Asset {
 public:
  using EnumType = std::span<const engine::Enumerator>;

  struct DataTuple {
    static void Describe(engine::Fields<DataTuple>& fields);

    int32_t OwnerCondition = 0;
    int32_t TargetCondition = 0;
    std::shared_ptr<MoveSettingSO> MoveSetting;
  };

  static constexpr MoveConditionType TargetConditionType = MoveConditionType::Target;

  static void Describe(engine::Fields<MoveSettingMatrixSO>& fields);
  /// The values along an axis; empty for an unknown type.
  static EnumType GetConditionEnumType(MoveConditionType type);

  EnumType OwnerEnumType() const { return GetConditionEnumType(OwnerConditionType_); }
  EnumType TargetEnumType() const { return GetConditionEnumType(TargetConditionType); }

  /// The default setting for an empty cell, and none when there is no default either.
  std::shared_ptr<MoveSettingSO> GetMoveSetting(int32_t owner_condition, int32_t target_condition);
  std::shared_ptr<MoveSettingSO> GetMoveSetting(PartnerCondition owner, MoveTargetCondition target) {
    return GetMoveSetting(static_cast<int32_t>(owner), static_cast<int32_t>(target));
  }

 private:
  void BuildMatrix2DCache();
  /// Null, with an error, outside the table.
  std::shared_ptr<MoveSettingSO>* Cell(int32_t owner_condition, int32_t target_condition);

  MoveConditionType OwnerConditionType_ = MoveConditionType::Partner;
  std::shared_ptr<MoveSettingSO> Default_;
  std::vector<DataTuple> Matrix_;
  std::vector<std::shared_ptr<MoveSettingSO>> Matrix2DCache_;  // a row for each owner condition
};

}  // namespace game

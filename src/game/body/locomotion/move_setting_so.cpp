/*
 * Gives the move settings their field names, supplies one shared default setting and looks a
 * setting up by the pair of owner and target condition. The first lookup spreads the entries of
 * Matrix_ over a flat table, and later lookups read that table alone, so entries changed
 * afterwards have no effect. A pair without a setting falls back to Default_, which may itself be
 * null.
 */
#include "game/body/locomotion/move_setting_so.h"

namespace game {

void MoveSettingSO::Describe(engine::Fields<MoveSettingSO>& fields) {
  fields.Add("AgentSpeed", &MoveSettingSO::AgentSpeed);
  fields.Add("AgentAcceleration", &MoveSettingSO::AgentAcceleration);
  fields.Add("StrafeSpeed", &MoveSettingSO::StrafeSpeed);
  fields.Add("StrafeAcceleration", &MoveSettingSO::StrafeAcceleration);
  fields.Add("ApproachSlowDownRadius", &MoveSettingSO::ApproachSlowDownRadius);
  fields.Add("ApproachSlowDownRate", &MoveSettingSO::ApproachSlowDownRate);
  fields.Add("ApproachSlowDownMinSpeed", &MoveSettingSO::ApproachSlowDownMinSpeed);
  fields.Add("GoalSlowDownRate", &MoveSettingSO::GoalSlowDownRate);
  fields.Add("FaceGoalDirectionDist", &MoveSettingSO::FaceGoalDirectionDist);
  fields.Add("FaceGoalRotateSpeed", &MoveSettingSO::FaceGoalRotateSpeed).Note("degrees a frame");
}

const std::shared_ptr<const MoveSettingSO>& MoveSettingSO::Default() {
  // Built on the first call and shared by all callers after that; it is const because a change
  // would reach each of them.
  static const auto setting = std::make_shared<const MoveSettingSO>();
  return setting;
}

void MoveSettingMatrixSO::DataTuple::Describe(engine::Fields<DataTuple>& fields) {
  fields.Add("OwnerCondition", &DataTuple::OwnerCondition).Note("the number of a PartnerCondition");
  fields.Add("TargetCondition", &DataTuple::TargetCondition).Note("the number of a MoveTargetCondition");
  fields.Add("MoveSetting", &DataTuple::MoveSetting);
}

void MoveSettingMatrixSO::Describe(engine::Fields<MoveSettingMatrixSO>& fields) {
  fields.Add("OwnerConditionType", &MoveSettingMatrixSO::OwnerConditionType_);
  fields.Add("Default", &MoveSettingMatrixSO::Default_);
  fields.Add("Matrix", &MoveSettingMatrixSO::Matrix_);
}

MoveSettingMatrixSO::EnumType MoveSettingMatrixSO::GetConditionEnumType(MoveConditionType type) {
  switch (type) {
    case MoveConditionType::Partner: return engine::Enumerators<PartnerCondition>();
    case MoveConditionType::Target: return engine::Enumerators<MoveTargetCondition>();
  }
  return {};
}

std::shared_ptr<MoveSettingSO> MoveSettingMatrixSO::GetMoveSetting(int32_t owner_condition,
                                                                   int32_t target_condition) {
  if (Matrix2DCache_.empty()) BuildMatrix2DCache();
  const auto* cell = Cell(owner_condition, target_condition);
  return cell && *cell ? *cell : Default_;
}

void MoveSettingMatrixSO::BuildMatrix2DCache() {
  Matrix2DCache_.resize(OwnerEnumType().size() * TargetEnumType().size());
  for (const DataTuple& entry : Matrix_) {
    // An entry outside the table is logged and skipped; of two entries for the same pair the later
    // one wins.
    if (auto* cell = Cell(entry.OwnerCondition, entry.TargetCondition)) *cell = entry.MoveSetting;
  }
}

std::shared_ptr<MoveSettingSO>* MoveSettingMatrixSO::Cell(int32_t owner_condition, int32_t target_condition) {
  // A negative number becomes a huge one here, so the single upper bound below rejects it as well.
  const auto row = static_cast<size_t>(owner_condition);
  const auto column = static_cast<size_t>(target_condition);
  if (row < OwnerEnumType().size() && column < TargetEnumType().size()) {
    // With four target conditions, Tired (1) and VerySlow (2) give cell 1 * 4 + 2 = 6.
    return &Matrix2DCache_[row * TargetEnumType().size() + column];
  }
  Log::Error("{0}: there are no move conditions ({1}, {2})", Name(), owner_condition, target_condition);
  return nullptr;
}

}  // namespace game

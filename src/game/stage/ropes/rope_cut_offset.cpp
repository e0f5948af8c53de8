/*
 * Looks up a named curve in a table, evaluates it at a given time and stores the result in a state
 * machine variable. The action checks its inputs first, and the table deals with unknown names.
 */
#include "game/stage/ropes/rope_cut_offset.h"

#include "game/frame/prelude.h"

namespace game {

void RopeCutOffsetCurve::Describe(engine::Fields<RopeCutOffsetCurve>& fields) {
  fields.Add("ParameterName", &RopeCutOffsetCurve::ParameterName);
  fields.Add("Curve", &RopeCutOffsetCurve::Curve);
}

float RopeCutOffsetCurveSO::GetValue(std::string_view parameter_name, float time) const {
  if (const Data* const row = TryGet(parameter_name)) return row->Curve.Evaluate(time);
  Log::Warning("RopeCutOffsetCurveSO={0}：指定されたパラメータ名={1}がSO内に見つかりませんでした。", Name(),
               parameter_name);
  return 0;
}

void GetRopeCutOffsetValue::Describe(engine::Fields<GetRopeCutOffsetValue>& fields) {
  fields.Add("OffsetSO", &GetRopeCutOffsetValue::OffsetSO_);
  fields.Add("ParameterName", &GetRopeCutOffsetValue::ParameterName_);
  fields.Add("CurveTime", &GetRopeCutOffsetValue::CurveTime_);
  fields.Add("StoreValue", &GetRopeCutOffsetValue::StoreValue_);
}

void GetRopeCutOffsetValue::Act() {
  if (ParameterName_.Value().empty()) {
    return Log::Warning("GetRopeCutOffsetValue={0}:パラメータ名が設定されていません", OwnerName());
  }
  // An unbound time is refused, so it does not pass for a real time such as 0.
  if (CurveTime_.IsUnbound()) {
    return Log::Warning("GetRopeCutOffsetValue={0}:取得するカーブの時間が設定されていません", OwnerName());
  }
  if (!OffsetSO_) return Log::Warning("GetRopeCutOffsetValue={0}: it has no table of curves", OwnerName());
  // An unknown name still stores a value, the 0 that GetValue falls back to. The early returns
  // above leave the variable untouched.
  StoreValue_.Set(OffsetSO_->GetValue(ParameterName_.Value(), CurveTime_.Value()));
}

}  // namespace game

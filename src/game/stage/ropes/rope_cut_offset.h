// Named curves that say where the cut of a rope lies, and the action that reads them.
#pragma once

#include "engine/core/curve.h"
#include "engine/fsm/fsm_action.h"
#include "game/frame/tables/so_dictionary.h"

namespace game {

struct RopeCutOffsetCurve {
  static void Describe(engine::Fields<RopeCutOffsetCurve>& fields);

  std::string ParameterName;
  engine::Curve Curve;
};

class RopeCutOffsetCurveSO : public SODictionary<RopeCutOffsetCurve> {
 public:
  using Data = RopeCutOffsetCurve;

  /// 0, with a warning, for a name that no row has.
  float GetValue(std::string_view parameter_name, float time) const;

 private:
  std::string GetId(const Data& row) const override { return row.ParameterName; }
};

class GetRopeCutOffsetValue : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<GetRopeCutOffsetValue>& fields);

 private:
  void Act() override;

  std::shared_ptr<RopeCutOffsetCurveSO> OffsetSO_;
  engine::FsmString ParameterName_;
  engine::FsmFloat CurveTime_;
  engine::FsmFloat StoreValue_;
};

}  // namespace game

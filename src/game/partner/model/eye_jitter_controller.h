#pragma once

#include <vector>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"
#include "game/frame/util/min_max.h"

namespace game {

/// Makes eyes tremble a little, in bursts, on top of wherever the animation and the gaze have put them.
class EyeJitterController : public engine::Component {
 public:
  struct JitterParameters {
    static void Describe(engine::Fields<JitterParameters>& fields);

    FloatMinMax JitterInterval;  ///< Seconds that a burst lasts.
    FloatMinMax RestInterval;    ///< Seconds between bursts.
    float JitterRotX = 0;        ///< Degrees either way.
    float JitterRotZ = 0;
  };

  static void Describe(engine::Fields<EyeJitterController>& fields);

  /// Starts afresh, and is enabled only if the parameters let the eyes move.
  void SetJitterParam(const JitterParameters& param);

 private:
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::EyeJitter; }

  void StartNextPhase();

  std::vector<Ref<Object>> EyeTransforms_;
  JitterParameters Param_;
  bool IsJitterPhase_ = false;
  float PhaseRemainTime_ = 0;
};

}  // namespace game

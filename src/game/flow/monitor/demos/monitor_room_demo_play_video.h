#pragma once

#include <optional>

#include "engine/fsm/fsm_variables.h"
#include "game/flow/monitor/demos/video_demo.h"

namespace game {

/// Shows one movie on the displays.
class MonitorRoomDemoPlayVideo : public VideoDemo {
 public:
  class Param : public VideoDemoParam {
   public:
    Param(std::string video_clip_name, std::vector<std::string> additional_video_clip_names,
          std::optional<engine::FsmVariable> sound_id_variable, bool play_env_loop_se)
        : VideoDemoParam(std::move(video_clip_name), std::move(additional_video_clip_names)),
          SoundIdVariable(std::move(sound_id_variable)),
          PlayEnvLoopSE(play_env_loop_se) {}

    /// A sound id that the timeline's clips can read under the variable's name.
    std::optional<engine::FsmVariable> SoundIdVariable;
    bool PlayEnvLoopSE;
  };

  // Seconds.
  static constexpr float EnvSoundFadeInTime = 1;
  static constexpr float EnvSoundFadeOutTime = 0.666f;

  void Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) override;

 protected:
  virtual void SetupDemo(MonitorRoom& /*monitor_room*/) { Owner().SetActive(true); }
  virtual void FinishDemo() {}

 private:
  void OnFinished() override;
  void HandOverSoundId(const engine::FsmVariable& variable);

  Ref<FsmToTimelineVariables> SoundIdTable_;  // set while it holds the variable
  std::string SoundIdName_;
};

}  // namespace game

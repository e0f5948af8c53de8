#pragma once

#include "engine/fsm/level_fsm.h"
#include "game/flow/monitor/demos/video_demo.h"

namespace game {

/// The opening movie, with a picture in the player's language. Its timeline finds that as "Intro03".
class MonitorRoomDemoIntro : public VideoDemo {
 public:
  class Param : public VideoDemoParam {
   public:
    Param(std::string video_clip_name, std::vector<std::string> additional_video_clip_names,
          std::string language)
        : VideoDemoParam(std::move(video_clip_name), std::move(additional_video_clip_names)),
          Language(std::move(language)) {}

    std::string Language;  ///< A code such as "ja".
  };

  static void Describe(engine::Fields<MonitorRoomDemoIntro>& fields);

  void Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) override;

 private:
  void HandOverPicture(const std::string& language);

  Ref<engine::LevelFsm> FSM_;
};

}  // namespace game

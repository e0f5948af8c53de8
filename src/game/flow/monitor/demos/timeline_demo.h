#pragma once

#include "engine/timeline/playable_director.h"
#include "game/flow/monitor/demos/monitor_room_demo.h"
#include "game/frame/sound/sound_manager.h"

namespace game {

/// A demo that lasts as long as its timeline.
class TimelineDemo : public MonitorRoomDemo {
 public:
  static void Describe(engine::Fields<TimelineDemo>& fields);

  Ref<engine::PlayableDirector> Director() const { return Director_; }

 protected:
  void OnCreate() override;

  void PlayTimeline();
  /// Also true when there is no timeline to wait for.
  bool IsStopped() const { return IsStopped_ || !Director_; }
  /// From now on the timeline's end goes unnoticed.
  void IgnoreStop();
  void BindDisplays(const MonitorRoom& monitor_room) const;

  void StartAmbience(std::string_view sound_id, float fade_in_time);
  void StopAmbience(float fade_out_time);

 private:
  void OnStopped(engine::PlayableDirector&) { IsStopped_ = true; }

  Ref<engine::PlayableDirector> Director_;
  bool IsStopped_ = false;
  SoundManager::Handle Ambience_;
};

}  // namespace game

#pragma once

#include <span>

#include "game/flow/monitor/demos/video_demo.h"

namespace game {

/// The credits of one ending. All endings share the timeline: a track named "<credit2>..." plays only with
/// the movie "credit2". An instance that has been aborted is not to be played again.
class MonitorRoomDemoCredit : public VideoDemo {
 public:
  class Param : public VideoDemoParam {
   public:
    using VideoDemoParam::VideoDemoParam;
  };

  static void Describe(engine::Fields<MonitorRoomDemoCredit>& fields);

  void Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) override;
  /// The credits go on under the abort timeline, and end with it.
  void Abort() override;

  /// Mutes the tagged tracks but those of one name in the list; with index -1, all of them.
  void ResolveActiveCreditTracks(std::span<const std::string> all_track_resolve_names,
                                 int32_t active_track_index);

 private:
  void OnCreate() override;
  void OnLoaded() override { IsAborted_ = false; }
  bool IsOver() const override { return IsStopped() || IsAborted_ || !AbortDirector_; }
  void OnFinished() override;

  Ref<engine::PlayableDirector> AbortDirector_;
  std::vector<std::string> CreditTrackResolveNames_;
  bool IsAborted_ = false;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/flow/monitor/advanced_video_player.h"
#include "game/flow/monitor/demos/timeline_demo.h"
#include "game/frame/asset_bundle_loader.h"

namespace game {

class FsmToTimelineVariables;

/// The movies that a demo is to load, by their names in the folder "movies".
class VideoDemoParam : public MonitorRoomDemoParam {
 public:
  VideoDemoParam(std::string video_clip_name, std::vector<std::string> additional_video_clip_names)
      : VideoClipName(std::move(video_clip_name)),
        AdditionalVideoClipNames(std::move(additional_video_clip_names)) {}

  std::string VideoClipName;
  std::vector<std::string> AdditionalVideoClipNames;
};

/// A demo that loads movies, prepares the main one on the room's first player, and plays a timeline which
/// knows them all by name. If the main movie cannot be played, it goes straight to its finish.
class VideoDemo : public TimelineDemo {
 public:
  static void Describe(engine::Fields<VideoDemo>& fields);

  /// The table of variables on an object, which is added if it is missing.
  static FsmToTimelineVariables& VariablesOn(Object& object);

  bool IsLoading() const override { return IsVideoClipLoading_; }

 protected:
  /// The demo's object must be active.
  void StartDemo(const VideoDemoParam& param, MonitorRoom& monitor_room);
  void UnloadBundles() const;

  /// Loading is over, and the timeline is about to start.
  virtual void OnLoaded() { UnloadBundles(); }
  virtual bool IsOver() const { return IsStopped(); }
  /// The last step before the demo deactivates itself.
  virtual void OnFinished();

  Ref<MonitorRoom> MonitorRoom_;

 private:
  engine::Sequence CoDemo(std::string video_clip_name, std::vector<std::string> additional_video_clip_names);
  engine::Sequence CoPrepare(std::shared_ptr<engine::VideoClip> clip);
  engine::Sequence CoPlay(std::shared_ptr<const engine::ReferenceTable> ref_table);

  Ref<AssetBundleLoader> Loader_;
  Ref<AdvancedVideoPlayer> Player_;
  bool IsVideoClipLoading_ = false;
  bool IsPrepared_ = false;
};

}  // namespace game

/*
 * Carries a demo from loading its movies to its end in one coroutine, CoDemo. The loaded clips
 * travel in a shared table: the main one goes to the player, and the whole table to the timeline.
 * Subclasses step in through OnLoaded, IsOver and OnFinished, and whether the main clip became
 * ready is passed on in IsPrepared_.
 */
#include "game/flow/monitor/demos/video_demo.h"

#include "game/flow/monitor/monitor_room.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/timelines/timeline_utils.h"

namespace game {

void VideoDemo::Describe(engine::Fields<VideoDemo>& fields) {
  fields.Inherit<TimelineDemo>();
  fields.Add("_Loader", &VideoDemo::Loader_).Required();
}

FsmToTimelineVariables& VideoDemo::VariablesOn(Object& object) {
  auto* const variables = object.GetComponent<FsmToTimelineVariables>();
  return variables ? *variables : object.AddComponent<FsmToTimelineVariables>();
}

void VideoDemo::StartDemo(const VideoDemoParam& param, MonitorRoom& monitor_room) {
  MonitorRoom_ = monitor_room;
  Player_ = monitor_room.DefaultVideoPlayer();
  // Raised before the coroutine runs, so IsLoading() holds from the moment StartDemo returns until
  // OnLoaded is done.
  IsVideoClipLoading_ = true;
  Run(CoDemo(param.VideoClipName, param.AdditionalVideoClipNames));
}

engine::Sequence VideoDemo::CoDemo(std::string video_clip_name,
                                   std::vector<std::string> additional_video_clip_names) {
  const auto ref_table = std::make_shared<engine::ReferenceTable>();
  co_await LoadVideos(Loader_, video_clip_name, std::move(additional_video_clip_names), ref_table);
  co_await CoPrepare((*ref_table)[video_clip_name].As<engine::VideoClip>());
  // Comes after preparing, because the base version unloads the bundles that the clip came from.
  // It runs for a failed movie as well.
  OnLoaded();
  IsVideoClipLoading_ = false;
  if (IsPrepared_) {
    co_await CoPlay(ref_table);
  } else {
    Log::Error("{0}：ムービー[{1}]を再生できません", Name(), video_clip_name);
  }
  // Reached with or without playback, so cleanup in an override must cope with a timeline that
  // never started.
  OnFinished();
  End();
}

// The callback does not come for a clip that fails, so the wait is on IsPreparing(), and
// IsPrepared_ then tells success from failure.
engine::Sequence VideoDemo::CoPrepare(std::shared_ptr<engine::VideoClip> clip) {
  IsPrepared_ = false;
  if (!clip || !Player_) co_return;
  Player_->Setup(clip, {this, [this] { IsPrepared_ = true; }});
  while (Player_ && Player_->IsPreparing()) co_await engine::NextFrame();
}

engine::Sequence VideoDemo::CoPlay(std::shared_ptr<const engine::ReferenceTable> ref_table) {
  // The names must be bound before the timeline starts, as its clips look movies up by them.
  if (Director()) TimelineUtils::SetReferenceValues(*Director(), ref_table, true);
  PlayTimeline();
  while (!IsOver()) co_await engine::NextFrame();
  if (!Director()) co_return;
  // Takes back each name set above, so the director does not hold on to this run's movies.
  for (const auto& [name, clip] : *ref_table) Director()->ClearReferenceValue(name);
}

void VideoDemo::OnFinished() {
  if (!Player_) return;
  Player_->Stop();
  Player_->Release();
}

void VideoDemo::UnloadBundles() const {
  if (Loader_) Loader_->UnloadAssetBundles();
}

}  // namespace game

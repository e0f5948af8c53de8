/*
 * Drives the monitor room's video players and displays from a demo's timeline. On creation each
 * clip fills in a missing target by its resolve name; when played it acts on that target, and does
 * nothing if there is still none. A movie takes two clips on the same player, one to set it up and
 * a later one to play it, while a display clip chooses what a screen shows. The end of a play or
 * display clip, or of the whole graph, stops the player or puts the display back to its default.
 */
#include "game/flow/monitor/scripting/monitor_clips.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {
namespace {

/// Fills an empty reference in from the name table. False when there is a name and the table lacks it.
template <class T>
bool ResolveByName(engine::Exposed<T>& target, const std::string& name, engine::PlayableDirector& director) {
  // A reference that is already set wins over the name. Having neither is no failure, so it brings
  // no warning.
  if (target || name.empty()) return true;
  // Players and displays are components that the room publishes, so the room enters its references
  // in the director before the lookup. Movies are assets and skip this.
  if constexpr (std::derived_from<T, engine::Component>) {
    if (const Ref<MonitorRoom> room = RegisteredMonitorRoom()) room->SetResolverReferences(director);
  }
  target = director.GetReferenceValue<T>(name);
  return director.FindReferenceValue(name) != nullptr;
}

template <class T>
void ResolveOrWarn(engine::Exposed<T>& target, const std::string& name, const engine::ClipBehaviour& clip) {
  if (ResolveByName(target, name, clip.GetDirector())) return;
  Log::Warning("[{0}] Resolve失敗した： {1}", clip.Owner().Name(), name);
}

}  // namespace

void VideoPlayerClip::Describe(engine::Fields<VideoPlayerClip>& fields) {
  fields.Add("_VideoPlayer", &VideoPlayerClip::VideoPlayer);
  fields.Add("_VideoPlayerResolveName", &VideoPlayerClip::VideoPlayerResolveName);
}

void PrepareVideoPlayerPlayable::Describe(engine::Fields<PrepareVideoPlayerPlayable>& fields) {
  fields.Inherit<VideoPlayerClip>();
  fields.Add("_VideoClip", &PrepareVideoPlayerPlayable::VideoClip);
  fields.Add("_VideoClipResolveName", &PrepareVideoPlayerPlayable::VideoClipResolveName);
}

void PrepareVideoPlayerPlayableBehaviour::OnCreate() {
  if (!ResolveByName(VideoPlayer, VideoPlayerResolveName, GetDirector())) {
    Log::Warning("[{0}/{1}] VideoPlayer Resolve失敗した： {2}", Owner().Name(), ClipName(),
                 VideoPlayerResolveName);
  }
  if (!ResolveByName(VideoClip, VideoClipResolveName, GetDirector())) {
    Log::Warning("[{0}/{1}] VideoClip Resolve失敗した： {2}", Owner().Name(), ClipName(),
                 VideoClipResolveName);
  }
}

void PrepareVideoPlayerPlayableBehaviour::OnPlay() {
  // Reset before Setup, since a completion that came during the call would otherwise be
  // overwritten.
  IsSetupFinished_ = false;
  if (!VideoPlayer) return;
  // A player still busy with an earlier movie is stopped and released before it gets the new one.
  if (VideoPlayer->IsPlaying()) {
    VideoPlayer->Stop();
    VideoPlayer->Release();
  }
  if (VideoClip) VideoPlayer->Setup(VideoClip, {this, [this] { IsSetupFinished_ = true; }});
}

void PrepareVideoPlayerPlayableBehaviour::OnPause() {
  // Reaching the clip's end without the completion callback means that the time allowed was too
  // short or that there was no movie to set up. In the latter case the warning gives the resolve
  // name in place of the file's.
  if (!HasStarted() || !VideoPlayer || IsSetupFinished_) return;
  Log::Warning("クリップ {0} の再生準備が完了してない",
               VideoClip ? VideoClip->File().stem().string() : VideoClipResolveName);
}

void PlayVideoPlayerPlayableBehaviour::OnCreate() {
  ResolveOrWarn(VideoPlayer, VideoPlayerResolveName, *this);
}

void PlayVideoPlayerPlayableBehaviour::OnPlay() {
  if (VideoPlayer) VideoPlayer->Play();
}

void PlayVideoPlayerPlayableBehaviour::OnPause() {
  if (HasStarted() && VideoPlayer) VideoPlayer->Stop();
}

// Unlike OnPause, this does not ask whether the clip has started: the player is stopped in either
// case.
void PlayVideoPlayerPlayableBehaviour::OnGraphStop() {
  if (VideoPlayer) VideoPlayer->Stop();
}

void ChangeMonitorRoomDisplay::Describe(engine::Fields<ChangeMonitorRoomDisplay>& fields) {
  fields.Add("_Display", &ChangeMonitorRoomDisplay::Display);
  fields.Add("_DisplayResolveName", &ChangeMonitorRoomDisplay::DisplayResolveName);
  fields.Add("_Type", &ChangeMonitorRoomDisplay::Shows);
  fields.Add("_VideoPlayerId", &ChangeMonitorRoomDisplay::VideoPlayerId);
  fields.Add("_Picture", &ChangeMonitorRoomDisplay::Picture);
  fields.Add("_PictureVariableName", &ChangeMonitorRoomDisplay::PictureVariableName);
  fields.Add("_ShaderProperties", &ChangeMonitorRoomDisplay::Properties);
}

void ChangeMonitorRoomDisplayBehaviour::OnCreate() {
  ResolveOrWarn(Display, DisplayResolveName, *this);
  Variables_ = FsmToTimelineVariables::For(Owner(), PictureVariableName);
}

void ChangeMonitorRoomDisplayBehaviour::OnPlay() {
  if (!Display) return;
  if (Shows == Type::Video) return Display->ChangeVideo(VideoPlayerId);
  // The variable is read on each play, so the clip shows the picture that it holds at that moment.
  if (Variables_) TakePictureFromVariable();
  Display->ChangePicture(Picture, &Properties);
}

void ChangeMonitorRoomDisplayBehaviour::TakePictureFromVariable() {
  const engine::FsmVariable* const variable = Variables_->GetVariable(PictureVariableName);
  // A missing variable leaves Picture as it was, whereas one that holds something other than a
  // texture sets it to null below.
  if (!variable) {
    return Log::Warning("FSM変数から{0}が見つかりません。SceneObject={1}", PictureVariableName,
                        Owner().Name());
  }
  const auto* const asset = variable->As<std::shared_ptr<engine::Asset>>();
  Picture = asset ? std::dynamic_pointer_cast<engine::Texture>(*asset) : nullptr;
}

void ChangeMonitorRoomDisplayBehaviour::OnPause() {
  if (HasStarted() && Display) Display->ChangeDefault();
}

void ChangeMonitorRoomDisplayBehaviour::OnGraphStop() {
  if (Display) Display->ChangeDefault();
}

}  // namespace game

/*
 * These actions pass a state machine's data to a timeline: variables into the component on its
 * object, references and movies into the player's name table. The first two do it in one Act. The
 * movie action starts a load in OnEnter and polls in OnUpdate until an answer has come or none can
 * be expected. What is missing goes to the log through WarnMissing.
 */
#include "game/scripting/bridge/hand_over_actions.h"

#include "engine/animation/animator.h"
#include "engine/video/video_clip.h"
#include "game/frame/asset_bundle_loader.h"
#include "game/frame/util/portable_object.h"
#include "game/scripting/timelines/timeline_utils.h"

namespace game {
namespace {

// Returns nothing, so callers can warn and leave in one return statement.
void WarnMissing(const engine::FsmAction& action, std::string_view what) {
  Log::Warning("{0} found no {1} (SceneObject={2} State={3})", action.Name(), what, action.OwnerName(),
               action.StateName());
}

}  // namespace

void AddTimelineVariable::Describe(engine::Fields<AddTimelineVariable>& fields) {
  fields.Add("TimelineVariablesObject", &AddTimelineVariable::TimelineVariablesObject_);
  fields.Add("FsmVariableList", &AddTimelineVariable::FsmVariableList_).Note("each a $variable");
}

void AddTimelineVariable::Act() {
  const Ref<Object> object = TimelineVariablesObject_.Value();
  if (!object) return WarnMissing(*this, "object");
  // The action goes along because its object and state names are recorded as the table's source.
  FsmToTimelineVariables::HandOver(*this, *object, FsmVariableList_);
}

void TimelineSetReferenceValue::Describe(engine::Fields<TimelineSetReferenceValue>& fields) {
  fields.Add("TimelineObject", &TimelineSetReferenceValue::TimelineObject_);
  fields.Add("ReferenceID", &TimelineSetReferenceValue::ReferenceID_);
  fields.Add("ReferenceObject", &TimelineSetReferenceValue::ReferenceObject_);
  fields.Add("ReferenceType", &TimelineSetReferenceValue::ReferenceType_);
}

void TimelineSetReferenceValue::Act() {
  const auto director = TimelineObject_.Find<engine::PlayableDirector>();
  // Of the two objects only the timeline's is checked here; the result of looking up the reference
  // is passed on as it is.
  if (!director) return WarnMissing(*this, "PlayableDirector");
  const std::string& name = ReferenceID_.Value();
  // The type decides what is stored under the name: the object itself or one of its two supported
  // components. A clip must ask for the same kind.
  switch (ReferenceType_) {
    case Type::SceneObject: return director->SetReferenceValue(name, ReferenceObject_.Value());
    case Type::PortableObject:
      return director->SetReferenceValue(name, ReferenceObject_.Find<PortableObject>());
    case Type::Animator: return director->SetReferenceValue(name, ReferenceObject_.Find<engine::Animator>());
  }
}

void TimelineSetReferenceVideoClip::Describe(engine::Fields<TimelineSetReferenceVideoClip>& fields) {
  fields.Add("TimelineObject", &TimelineSetReferenceVideoClip::TimelineObject_);
  fields.Add("VideoClipName", &TimelineSetReferenceVideoClip::VideoClipName_);
  fields.Add("Loader", &TimelineSetReferenceVideoClip::Loader_).Note("has an AssetBundleLoader");
  fields.Add("SucceededEvent", &TimelineSetReferenceVideoClip::SucceededEvent_);
}

void TimelineSetReferenceVideoClip::OnEnter() {
  Director_ = TimelineObject_.Find<engine::PlayableDirector>();
  BundleLoader_ = Loader_.Find<AssetBundleLoader>();
  // A fresh record for each entry, made before the load starts. The callback holds its own share
  // of it, so an answer can be written even after this action has moved on to another record.
  Load_ = std::make_shared<Load>();
  // Without a loader no load is started. OnUpdate then does not wait, and reports the movie as
  // missing.
  if (!BundleLoader_) return;
  BundleLoader_->LoadAsync<engine::VideoClip>("movies", VideoClipName_.Value(),
                                              [load = Load_](auto clip) { *load = {std::move(clip), true}; });
}

// Waits while the answer is outstanding and the loader is still busy. VideoLoaded is kept apart
// from the clip because a load can also answer with no clip, which must end the wait as well.
void TimelineSetReferenceVideoClip::OnUpdate() {
  // The loader does not call back for a missing bundle, or for a load that was stopped.
  if (!Load_->VideoLoaded && BundleLoader_ && BundleLoader_->IsLoading()) return;
  // Comes before the checks, so the action ends on failure too, though SucceededEvent is then not
  // sent.
  Finish();
  const std::string& name = VideoClipName_.Value();
  if (!Load_->LoadedVideoClip) return WarnMissing(*this, engine::Format("movie \"{0}\"", name));
  if (!Director_) return WarnMissing(*this, "PlayableDirector");

  const auto table = std::make_shared<engine::ReferenceTable>();
  // The table has this single entry, keyed by the movie's name, so a clip finds the movie by
  // asking for that name.
  table->emplace(name, Load_->LoadedVideoClip);
  TimelineUtils::SetReferenceValues(*Director_, table, true);
  // Sent last, so that a state reacting to it finds the movie already in the table.
  Send(SucceededEvent_);
}

}  // namespace game

/*
 * Drives the timeline players and particle systems of a source object through one clip. They are
 * collected once, on creation; the first entry starts them, and each frame moves the players to
 * the clip's time. The pause step either pauses the players or, when the clip is over or the
 * timeline stops, stops everything and restores the source's active state.
 */
#include "engine/timeline/control_track.h"

#include "engine/render/particle_system.h"
#include "engine/timeline/playable_director.h"

namespace engine {
namespace {

template <class T>
std::vector<Ref<T>> Collect(Object& source, bool search_hierarchy) {
  return search_hierarchy ? source.GetComponentsInChildren<T>(Search::IncludeInactive)
                          : source.GetComponents<T>();
}

template <class T, class Function>
void ForEachAlive(const std::vector<Ref<T>>& all, Function function) {
  for (const Ref<T>& one : all) {
    if (one) std::invoke(function, *one);
  }
}

}  // namespace

void ControlPlayableAsset::Describe(Fields<ControlPlayableAsset>& fields) {
  fields.Add("source", &ControlPlayableAsset::Source);
  fields.Add("updateDirector", &ControlPlayableAsset::UpdateDirector);
  fields.Add("updateParticle", &ControlPlayableAsset::UpdateParticle);
  fields.Add("searchHierarchy", &ControlPlayableAsset::SearchHierarchy).Note("also below the source");
  fields.Add("active", &ControlPlayableAsset::Active).Note("activates the source for the length of the clip");
}

void ControlBehaviour::OnCreate() {
  if (!Source) return;
  if (UpdateDirector) Directors_ = Collect<PlayableDirector>(*Source, SearchHierarchy);
  if (UpdateParticle) Particles_ = Collect<ParticleSystem>(*Source, SearchHierarchy);
  // The search can find the very player that runs this clip, which would then drive itself.
  std::erase(Directors_, &GetDirector());
}

void ControlBehaviour::OnPlay() {
  // Still running on entry means a resume: the source's recorded state must not be overwritten,
  // nor the players started anew.
  if (IsRunning_) return ForEachAlive(Directors_, &PlayableDirector::Resume);
  if (!Source) return;
  IsRunning_ = true;
  WasSourceActive_ = Source->IsActive();
  if (Active) Source->SetActive(true);
  ForEachAlive(Directors_, [this](PlayableDirector& nested) { nested.PlayControlled(PreviousClipTime()); });
  ForEachAlive(Particles_, &ParticleSystem::Play);
}

void ControlBehaviour::OnFrame() {
  ForEachAlive(Directors_, [this](PlayableDirector& nested) { nested.AdvanceTo(ClipTime()); });
}

void ControlBehaviour::OnPause() {
  if (IsClipPlaying()) return ForEachAlive(Directors_, &PlayableDirector::Pause);
  // A clip that never started has no recorded state to restore.
  if (!std::exchange(IsRunning_, false)) return;
  // Brings the nested players to the clip's very end before they stop, as the last frame may have
  // jumped past it.
  if (ClipProgress() == 1) OnFrame();
  ForEachAlive(Directors_, &PlayableDirector::Stop);
  ForEachAlive(Particles_, &ParticleSystem::Stop);
  if (Active && Source) Source->SetActive(WasSourceActive_);
}

}  // namespace engine

/*
 * Builds a timeline from text, then works out for a player what the default paths in it name.
 * Reading the fields only stores the track list; Build then makes the tracks and clips, numbers
 * the references that have a default, and sets the duration. PlacedTimeline reads those defaults
 * in the same order into its own list, so a reference's Index_ finds its value there.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<TimelineTrack> NewTrack(const TypeInfo* type) {
  // The new entity is owned before the cast, so one that is no track is deleted again.
  return type ? std::dynamic_pointer_cast<TimelineTrack>(std::shared_ptr<Entity>(type->Create())) : nullptr;
}

std::shared_ptr<TimelineTrack> NewTrackForClip(std::string_view clip_type, const Registry& registry) {
  for (const auto& [name, type] : registry.All()) {
    // A track tells its clip type only as an instance, so candidates are created and dropped until
    // one matches.
    const auto track = name.ends_with("Track") ? NewTrack(type) : nullptr;
    if (track && track->ClipType().Name() == clip_type) return track;
  }
  return nullptr;
}

}  // namespace

void Timeline::Describe(Fields<Timeline>& fields) {
  fields.Add("tracks", &Timeline::Text_);
  fields.Add("duration", &Timeline::FixedDuration_).Note("the end of the last clip if left out");
  fields.Shorthand("tracks");
  fields.OnRead<&Timeline::Build>();
}

void Timeline::Build(const Node& node, Reader& reader) {
  ReadEntries(std::exchange(Text_.Written, {}), reader, false);
  for (const auto& track : Tracks_) {
    NumberDefaults(*track->GetTypeInfo(), Whole(*track));
    for (const TimelineClip& clip : track->Clips()) {
      NumberDefaults(*clip.AssetType, clip.Asset.get());
      Duration_ = std::max(Duration_, clip.End());
    }
  }
  if (!FixedDuration_) return;
  // Written this way round, the test rejects NaN too; the end of the last clip then stays the
  // duration.
  if (!(*FixedDuration_ >= 0)) return node.Error("a timeline's duration is 0 or more seconds");
  Duration_ = *FixedDuration_;
}

void Timeline::ReadEntries(const Node& list, Reader& reader, bool is_muted) {
  if (!detail::Expect(list, Node::Kind::List)) return;
  for (const Node& entry : list.Items) {
    if (!entry.IsMap() || entry.Items.size() != 1) {
      entry.Error("expected one track, group or clip: 'TypeName: {fields}'");
    } else if (entry.Items[0].Key == "GroupTrack") {
      ReadGroup(entry.Items[0], reader, is_muted);
    } else if (const auto track = ReadTrack(entry.Items[0], reader)) {
      // Kept apart from the track's own mute, which SetMuted can change without undoing the
      // group's.
      track->IsInMutedGroup_ = is_muted;
      Tracks_.push_back(track);
    }
  }
}

void Timeline::ReadGroup(const Node& node, Reader& reader, bool is_muted) {
  if (!detail::Expect(node, Node::Kind::Map)) return;
  bool is_group_muted = false;
  for (const Node& entry : node.Items) {
    if (entry.Key == "muted") {
      reader.Read(is_group_muted, entry);
    } else if (entry.Key != "name" && entry.Key != "tracks") {
      entry.Error(Format("GroupTrack has no key '{0}'", entry.Key));
    }
  }
  // Read after the loop, so 'muted' counts even when written below 'tracks'; nested groups inherit
  // it.
  if (const Node* const tracks = node.Find("tracks"))
    ReadEntries(*tracks, reader, is_muted || is_group_muted);
}

std::shared_ptr<TimelineTrack> Timeline::ReadTrack(const Node& node, Reader& reader) {
  if (const auto track = NewTrack(reader.Types().Find(node.Key))) {
    Node fields = node;
    // TimelineTrack describes no 'clips' field, so the key is cut from the copy and read
    // separately below.
    std::erase_if(fields.Items, [](const Node& entry) { return entry.Key == "clips"; });
    reader.ReadWhole(*track->GetTypeInfo(), Whole(*track), fields);
    const Node* const clips = node.Find("clips");
    if (clips && detail::Expect(*clips, Node::Kind::List)) {
      for (const Node& clip : clips->Items) track->ReadClip(clip, reader);
    }
    return track;
  }
  // A clip on its own gets a track of its own, which bears its name.
  if (const auto track = NewTrackForClip(node.Key, reader.Types())) {
    track->ReadClip(node, reader);
    if (!track->Clips_.empty()) track->Name_ = track->Clips_.front().Name;
    return track;
  }
  node.Error(Format("unknown track or clip '{0}'", node.Key));
  return nullptr;
}

void Timeline::NumberDefaults(const TypeInfo& type, void* whole) {
  ExposedReference::ForEachIn(type, whole, [this](ExposedReference& reference) {
    if (!reference.Default_) return;
    // The third reference with a default gets 2, its place in Defaults_. The pointers stay valid
    // because tracks and clip assets are held by shared_ptr.
    reference.Index_ = Defaults_.size();
    Defaults_.push_back(&reference);
  });
}

ReferenceValue PlacedTimeline::DefaultOf(const ExposedReference& reference) const {
  // A behaviour's copy of its asset keeps Index_, so it finds the same value as the original.
  return reference.Default_ ? Defaults_.at(reference.Index_) : ReferenceValue();
}

void PlacedTimeline::Read(const Node& node, Reader& reader) {
  Defaults_.clear();
  if (node.IsList()) {
    Timeline_ = std::make_shared<Timeline>();
    reader.ReadWhole(TypeOf<Timeline>(), Timeline_.get(), node);
  } else {
    reader.Read(Timeline_, node);
  }
  if (!Timeline_) return;
  for (const ExposedReference* reference : Timeline_->Defaults_) {
    // A default that yields none still takes a place, or later indexes would shift.
    Defaults_.push_back(reference->ReadDefault(*reference->Default_, reader));
  }
}

void PlacedTimeline::Visit(const ValueType::Visitor& visitor) {
  visitor(ValueTypeOf<std::vector<ReferenceValue>>(), &Defaults_);
}

}  // namespace engine

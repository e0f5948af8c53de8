/*
 * Reads clips into a track and fills in the references of a behaviour's copied fields. ReadClip
 * starts from the asset type's defaults and lays the written fields over them. The asset stays
 * unresolved because players share it; Resolve works on a behaviour's own copy.
 */
#include "engine/timeline/timeline_track.h"

#include <cmath>

#include "engine/timeline/playable_director.h"

namespace engine {
namespace {

double ReadSeconds(const Node& node, Reader& reader) {
  double seconds = 0;
  reader.Read(seconds, node);
  // Infinite, NaN and negative times are reported and become 0.
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  node.Error("expected a time of 0 or more seconds");
  return 0;
}

}  // namespace

void TimelineTrack::Describe(Fields<TimelineTrack>& fields) {
  fields.Add("name", &TimelineTrack::Name_);
  fields.Add("muted", &TimelineTrack::IsMuted_);
  fields.Add("binding", &TimelineTrack::Binding_);
}

void TimelineTrack::Resolve(const TypeInfo& type, void* record, const PlayableDirector& director) {
  ExposedReference::ForEachIn(type, record,
                              [&director](ExposedReference& reference) { director.Fill(reference); });
}

void TimelineTrack::ReadClip(const Node& node, Reader& reader) {
  if (!detail::Expect(node, Node::Kind::Map)) return;
  const TypeInfo& type = ClipType();
  TimelineClip clip{.Name = std::string(type.Name()), .AssetType = &type, .Asset = type.Defaults()};

  Node fields = node;
  // These keys belong to the clip, not its asset type, so the asset is read without them.
  std::erase_if(fields.Items, [](const Node& entry) {
    return entry.Key == "at" || entry.Key == "for" || entry.Key == "name";
  });
  reader.ReadWhole(type, clip.Asset.get(), fields);

  if (const Node* const name = node.Find("name")) reader.Read(clip.Name, *name);
  if (const Node* const start = node.Find("at")) clip.Start = ReadSeconds(*start, reader);
  const Node* const duration = node.Find("for");
  // Asked last, so a track can work the length out from the asset just read.
  clip.Duration = duration ? ReadSeconds(*duration, reader) : NaturalDuration(clip);
  Clips_.push_back(std::move(clip));
}

}  // namespace engine

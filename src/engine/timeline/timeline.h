#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/timeline/timeline_track.h"

namespace engine {

/// Tracks of clips. It is shared by all its players, and knows no scene: docs/authoring/timelines.md.
class Timeline : public Asset {
 public:
  static void Describe(Fields<Timeline>& fields);

  /// The end of the last clip, muted or not, unless content fixes it.
  double Duration() const { return Duration_; }
  /// In the order of the text, with those inside groups in their group's place.
  std::span<const std::shared_ptr<TimelineTrack>> OutputTracks() const { return Tracks_; }

 private:
  friend class PlacedTimeline;

  struct TrackList {
    Node Written;

    void Read(const Node& node, Reader&) { Written = node; }
    static std::string Spelling() { return "list of tracks, groups and clips"; }
  };

  void Build(const Node& node, Reader& reader);
  void ReadEntries(const Node& list, Reader& reader, bool is_muted);
  void ReadGroup(const Node& node, Reader& reader, bool is_muted);
  static std::shared_ptr<TimelineTrack> ReadTrack(const Node& node, Reader& reader);
  void NumberDefaults(const TypeInfo& type, void* whole);

  TrackList Text_;
  std::optional<double> FixedDuration_;
  double Duration_ = 0;
  std::vector<std::shared_ptr<TimelineTrack>> Tracks_;
  std::vector<const ExposedReference*> Defaults_;  // every reference that has one
};

/// A timeline together with what the paths in it name, seen from one player's object.
class PlacedTimeline {
 public:
  const std::shared_ptr<Timeline>& Get() const { return Timeline_; }
  ReferenceValue DefaultOf(const ExposedReference& reference) const;

  void Read(const Node& node, Reader& reader);
  void Visit(const ValueType::Visitor& visitor);
  static std::string Spelling() { return "Timeline"; }

 private:
  std::shared_ptr<Timeline> Timeline_;
  std::vector<ReferenceValue> Defaults_;
};

}  // namespace engine

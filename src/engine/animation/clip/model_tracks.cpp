/*
 * Converts the channels of one model animation into clip tracks, each addressed by the path of its
 * node. TracksOf hands morph weight channels to AddMorphTracks, which splits them into a track for
 * each weight, and turns any other channel into a single track. Both ways lead through KeysOf,
 * which reads the channel's flat value array as rows through Columns and decides how the stretch
 * between two neighbouring keys is filled.
 */
#include "engine/animation/clip/model_tracks.h"

#include <algorithm>

namespace engine {
namespace {

using Interpolation = ModelChannel::Interpolation;
using Property = ModelChannel::Property;

/// Up to this many degrees a straight blend of two rotations keeps an even pace.
constexpr float WidestStraightTurn = 30;

/// `count` numbers of each of a channel's values, starting at `first`.
struct Columns {
  Vector4 operator[](size_t row) const {
    Vector4 value;
    // In a channel of width 5 with First at 3, row 2 starts at Values[13]. Count must not exceed
    // 4, the number of components in the result.
    for (uint32_t i = 0; i < Count; ++i)
      value[static_cast<int>(i)] = Channel.Values[row * Channel.Width + First + i];
    return value;
  }

  // Only borrowed, so the channel has to outlive this view.
  const ModelChannel& Channel;
  uint32_t First;
  uint32_t Count;
};

KeyTrack CubicKeys(const Columns& rows) {
  const std::vector<float>& times = rows.Channel.Times;
  KeyTrack keys;
  // A key takes three rows here: arriving slope, value, leaving slope. Key i therefore has its
  // value in row 3i + 1, and the stretch from key 0 to key 1 uses rows 1 and 2, then 4 and 3.
  keys.Add(times[0], rows[1]);
  for (size_t i = 1; i < times.size(); ++i) {
    const float span = times[i] - times[i - 1];
    keys.AddCurve(times[i], [&](float t) {
      // The slopes are per unit of time while t covers the span from 0 to 1, so they are scaled by
      // the span.
      const Vector4 value =
          Hermite(rows[3 * i - 2], rows[3 * i - 1] * span, rows[3 * i + 1], rows[3 * i] * span, t);
      return rows.Channel.Target == Property::Rotation ? ToKey(ToRotation(value)) : value;
    });
  }
  return keys;
}

KeyTrack KeysOf(const Columns& rows) {
  const ModelChannel& channel = rows.Channel;
  if (channel.Mode == Interpolation::Cubic) return CubicKeys(rows);
  KeyTrack keys;
  // The first key is read without a check, so a channel needs at least one.
  keys.Add(channel.Times[0], rows[0]);
  for (size_t i = 1; i < channel.Times.size(); ++i) {
    const Quaternion from = ToRotation(rows[i - 1]), to = ToRotation(rows[i]);
    if (channel.Mode == Interpolation::Step) {
      keys.AddStep(channel.Times[i], rows[i]);
    } else if (channel.Target == Property::Rotation && Angle(from, to) > WidestStraightTurn) {
      keys.AddCurve(channel.Times[i], [&](float t) { return ToKey(Slerp(from, to, t)); });
    } else {
      keys.Add(channel.Times[i], rows[i]);
    }
  }
  return keys;
}

std::string PathOf(const Model& model, int32_t index) {
  const ModelNode& node = model.Nodes[index];
  // Recurses up to the node whose parent is negative, which gives paths such as "Root/Body/Arm".
  return node.Parent < 0 ? node.Name : PathOf(model, node.Parent) + "/" + node.Name;
}

void AddMorphTracks(const Model& model, const ModelChannel& channel, std::vector<ClipTrack>& tracks) {
  const MeshData& mesh = *model.Meshes[model.Nodes[channel.Node].Mesh];
  // Column i is the weight of the mesh's morph target i, so the node needs a mesh with at least
  // Width targets.
  for (uint32_t i = 0; i < channel.Width; ++i) {
    KeyTrack keys = KeysOf({channel, i, 1});
    // A file has to key all of a mesh's targets together, also those that the clip is not about.
    if (std::ranges::all_of(keys.Values(), [](Vector4 key) { return key.x == 0; })) continue;
    tracks.push_back(
        {PathOf(model, channel.Node), TrackTarget::Morph, mesh.MorphTargets[i].Name, std::move(keys)});
  }
}

}  // namespace

std::vector<ClipTrack> TracksOf(const Model& model, const ModelAnimation& animation) {
  std::vector<ClipTrack> tracks;
  for (const ModelChannel& channel : animation.Channels) {
    // Has to be sorted out first, as the choice below would take it for Scale.
    if (channel.Target == Property::MorphWeights) {
      AddMorphTracks(model, channel, tracks);
      continue;
    }
    const TrackTarget target = channel.Target == Property::Position   ? TrackTarget::Position
                               : channel.Target == Property::Rotation ? TrackTarget::Rotation
                                                                      : TrackTarget::Scale;
    tracks.push_back({PathOf(model, channel.Node), target, "", KeysOf({channel, 0, channel.Width})});
  }
  return tracks;
}

}  // namespace engine

/*
 * Reads the markers of a spoken line, sorts them by time, and blends the two around a given moment
 * into phoneme weights.
 */
#include "engine/audio/lip_sync_data.h"

#include <algorithm>

namespace engine {

void LipSyncData::Marker::Describe(Fields<Marker>& fields) {
  fields.Add("phoneme", &Marker::Shape).Required();
  fields.Add("time", &Marker::Time).Required().Range(0, 1);
  fields.Add("intensity", &Marker::Intensity).Range(0, 1);
}

void LipSyncData::Describe(Fields<LipSyncData>& fields) {
  fields.Add("clip", &LipSyncData::Clip);
  fields.Add("length", &LipSyncData::Length).Required();
  fields.Add("markers", &LipSyncData::Markers);
  fields.OnRead<&LipSyncData::SortMarkers>();
}

LipSyncData::Weights LipSyncData::WeightsAt(float seconds) const {
  const float time = Progress(seconds, Length);
  const auto next = std::ranges::upper_bound(Markers, time, {}, &Marker::Time);
  // Rest stands in beyond the first and last markers. With a lone A at 0.5, a time of 0.25 gives
  // Rest and A 0.5 each.
  const Marker from = next == Markers.begin() ? Marker{.Time = 0} : next[-1];
  const Marker to = next == Markers.end() ? Marker{.Time = 1} : *next;
  const float share = SmoothStep(0, 1, InverseLerp(from.Time, to.Time, time));
  Weights weights{};
  // Adding matters when both neighbours share a shape: their parts then sum instead of
  // overwriting.
  weights.at(static_cast<size_t>(from.Shape)) += (1 - share) * from.Intensity;
  weights.at(static_cast<size_t>(to.Shape)) += share * to.Intensity;
  return weights;
}

void LipSyncData::SortMarkers(const Node&, Reader&) { std::ranges::stable_sort(Markers, {}, &Marker::Time); }

}  // namespace engine

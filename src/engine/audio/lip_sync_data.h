#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"

namespace engine {

enum class Phoneme { Rest, A, I, U, E, O };

/// When each phoneme of a spoken line is at its fullest.
struct LipSyncData : Asset {
  /// One weight for each Phoneme.
  using Weights = std::array<float, 6>;

  struct Marker {
    static void Describe(Fields<Marker>& fields);

    Phoneme Shape = Phoneme::Rest;
    float Time = 0;  ///< A share of the length, so that the markers stretch with it.
    float Intensity = 1;
  };

  static void Describe(Fields<LipSyncData>& fields);

  /// Eases from marker to marker, and from and to rest at the two ends.
  Weights WeightsAt(float seconds) const;

  std::shared_ptr<AudioClip> Clip;
  float Length = 0;             ///< Seconds.
  std::vector<Marker> Markers;  ///< In order of time.

 private:
  void SortMarkers(const Node&, Reader&);
};

}  // namespace engine

#pragma once

#include "media/kit/key_frames.h"
#include "media/kit/model_file.h"
#include "media/models/motions/body_pose.h"

namespace media {

using BodyKeys = KeyFrames<BodyPose>;

/// Adds a clip that keys the whole body from `pose(seconds)`.
void AddBodyClip(ModelFile& file, std::string name, float duration,
                 const std::function<BodyPose(float)>& pose);
inline void AddBodyClip(ModelFile& file, std::string name, const BodyKeys& keys) {
  AddBodyClip(file, std::move(name), keys.Duration(), keys);
}
/// Adds a loop in which `pose` is held, breathing and shifting its weight.
void AddBreathingClip(ModelFile& file, std::string name, const BodyPose& pose);

/// How a character moves, in metres and degrees a second.
struct Gait {
  float Sideways = 0;
  float Forwards = 0;
  float Turning = 0;
};
/// The length of every walking clip: two steps.
inline constexpr float StrideTime = 0.9f;
BodyPose Walking(const Gait& gait, float time);

void AddLocomotion(ModelFile& file);
void AddDialogue(ModelFile& file);
void AddGestures(ModelFile& file);
void AddBattle(ModelFile& file);
void AddShogi(ModelFile& file);
void AddExpressions(ModelFile& file);

}  // namespace media

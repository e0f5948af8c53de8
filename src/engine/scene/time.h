#pragma once

#include <cstdint>

/// The current world's clock, in seconds.
namespace engine::Time {

inline constexpr int FramesPerSecond = 72;
inline constexpr float FrameLength = 1.0f / FramesPerSecond;
inline constexpr float PhysicsStep = 0.02f;

/// The game time that this frame covers, fixed at its start: 0 while paused. PhysicsStep inside a physics
/// step.
float Delta();
inline float UnscaledDelta() { return FrameLength; }
/// Game time since the world began.
double Now();
double UnscaledNow();
int32_t FrameCount();

float Scale();
/// Takes effect in the next frame.
void SetScale(float scale);

}  // namespace engine::Time

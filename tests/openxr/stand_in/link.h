#pragma once

#include <openxr/openxr.h>

#include <array>
#include <cstdint>

namespace stand_in {

/// Holds the number of an inherited file descriptor, whose file is the Link.
inline constexpr const char* LinkVariable = "LIRRA_STAND_IN_LINK";

inline constexpr int32_t EyeWidth = 320;
inline constexpr int32_t EyeHeight = 352;
inline constexpr float EyeDistance = 0.064f;
/// Each eye sees further outwards than inwards, and further down than up.
inline constexpr XrFovf Openings[] = {{-0.9f, 0.7f, 0.8f, -0.9f}, {-0.7f, 0.9f, 0.8f, -0.9f}};

inline constexpr XrPosef Identity{.orientation = {.w = 1}};

struct Hand {
  // Set by the test.
  XrPosef Pose = Identity;
  bool IsConnected = true;
  bool IsTracked = true;
  bool IsPressed = false;

  // Set by the runtime.
  int32_t VibrationsBegun = 0;
  XrHapticVibration Vibration{};  ///< All zero once stopped.
};

/// The memory that the runtime shares with a test, in whose process it may or may not be. Poses are in
/// OpenXR's axes.
struct Link {
  // What the runtime has, set before the game starts.
  bool HasHeadset = true;
  bool HasEgl = true;
  bool HasExtras = true;  ///< Foveation, a choice of refresh rates, and an sRGB format.
  std::array<char, 64> Profile{"/interaction_profiles/khr/simple_controller"};  ///< Of the controllers.
  /// A socket. After each round of events the runtime sends a byte and waits for one, so that the test
  /// and the game take turns. Not for a test in the same process.
  int Turns = -1;

  // What goes on, set at any time.
  XrSessionState Goal = XR_SESSION_STATE_FOCUSED;  ///< The session is led there state by state.
  XrResult Failure = XR_SUCCESS;                   ///< What every call about the session answers.
  bool WantsPictures = true;
  bool WantsRecentering = false;
  XrPosef Head = Identity;
  std::array<Hand, 2> Hands;

  // What the runtime has seen.
  std::array<char, 256> Violation{};  ///< The first breach of the standard.
  XrSessionState State = XR_SESSION_STATE_UNKNOWN;
  bool HasInstance = false;
  float RefreshRate = 90;
  XrFoveationLevelFB Foveation = XR_FOVEATION_LEVEL_NONE_FB;
  int32_t Frames = 0;
  int32_t FramesWithPictures = 0;
  /// As the displays would show them: sRGB with alpha, top row first.
  std::array<std::array<uint8_t, 4 * EyeWidth * EyeHeight>, 2> Pictures{};
};

}  // namespace stand_in

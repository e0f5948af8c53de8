#pragma once

#include "engine/render/property_id.h"

/// The keywords by which the passes steer the shaders. The two fades are a material's, the others global.
namespace engine::ShaderKeywordStrings {

inline constexpr PropertyId MainLightDirectional = "_MAIN_LIGHT_DIRECTIONAL";
inline constexpr PropertyId MainLightPoint = "_MAIN_LIGHT_POINT";
inline constexpr PropertyId SpotFogOn = "_SPOT_FOG_ON";
inline constexpr PropertyId ScreenFade = "_QV_SCREEN_FADE";
inline constexpr PropertyId VignetteFade = "_QV_VIGNETTE_FADE";
inline constexpr PropertyId ColorGradingHDR2D = "_COLOR_GRADING_HDR_2D";
inline constexpr PropertyId RealtimeShadowHard = "_REALTIME_SHADOW_HARD";
inline constexpr PropertyId RealtimeShadowOff = "_REALTIME_SHADOW_OFF";

}  // namespace engine::ShaderKeywordStrings

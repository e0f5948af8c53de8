// What the locomotion agents expect of a character's animation controller.
#pragma once

#include <array>

#include "engine/animation/name_hash.h"

namespace game::LocomotionNames {

inline constexpr engine::ParameterId Speed = "Common_Speed";
inline constexpr engine::ParameterId StrafeSpeed = "Common_StrafeSpeed";
inline constexpr engine::ParameterId Direction = "Common_Direction";
inline constexpr engine::ParameterId IsLocomotion = "Common_IsLocomotion";
// The hash of the bare state name. The next constant hashes the whole path from the layer down, so
// the two differ for the same state, and a value must be compared with the kind of hash it was
// made from.
inline constexpr int32_t LocomotionState = engine::StringToHash("Locomotion");
inline constexpr int32_t LocomotionStatePath = engine::StringToHash("Base Layer.Locomotion.Locomotion");

inline constexpr int32_t IdleTag = engine::StringToHash("Idle");
inline constexpr int32_t ShortLocoTag = engine::StringToHash("ShortLoco");
inline constexpr engine::ParameterId ShortLoco = "Common_ShortLoco";
inline constexpr engine::ParameterId ShortLocoMoveAngle = "Common_ShortLocoMoveAngle";
inline constexpr engine::ParameterId ShortLocoFaceAngle = "Common_ShortLocoFaceAngle";
// An animator parameter holds a single number, so the position is spread over three. Indices 0, 1
// and 2 are x, y and z, an order that code looping over them relies on.
inline constexpr std::array<engine::ParameterId, 3> ShortLocoTargetPos{
    "Common_ShortLocoTargetPos.x", "Common_ShortLocoTargetPos.y", "Common_ShortLocoTargetPos.z"};
inline constexpr std::array<engine::ParameterId, 3> ShortLocoTargetRot{
    "Common_ShortLocoTargetRot.x", "Common_ShortLocoTargetRot.y", "Common_ShortLocoTargetRot.z"};

}  // namespace game::LocomotionNames

// The colours that the props share, as sRGB.
#pragma once

#include <cstdint>

namespace media::palette {

// Kept as plain integers, which MeshBuilder::Paint takes directly and converts through Rgb;
// `inline` makes each constant one object across all the sources that include it.
inline constexpr uint32_t DarkWood = 0x6B4630;
inline constexpr uint32_t Wood = 0x9A6840;
inline constexpr uint32_t LightWood = 0xC9985E;
inline constexpr uint32_t Brass = 0xD9A94A;
inline constexpr uint32_t Iron = 0x4E4E58;
inline constexpr uint32_t Steel = 0xA9ADB5;
inline constexpr uint32_t Cream = 0xF6EAD0;
inline constexpr uint32_t Red = 0xB8423C;
inline constexpr uint32_t Blue = 0x3F6485;
inline constexpr uint32_t Green = 0x5C8F4E;
inline constexpr uint32_t LampLight = 0xFFE6B0;

}  // namespace media::palette

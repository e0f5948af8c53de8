// Constants that the whole game shares.
#pragma once

#include <cstdint>

#include "engine/scene/layers.h"
#include "game/frame/sound/sound_enums.h"

namespace game {

namespace Const {

inline int32_t LayerPlayerHead() { return engine::Layers::Find("PlayerHead"); }
inline engine::LayerMask LayerMaskPlayerHead() { return engine::LayerMask::Of({"PlayerHead"}); }
inline int32_t LayerMirrorOnly() { return engine::Layers::Find("MirrorOnly"); }
inline int32_t LayerChain() { return engine::Layers::Find("Chain"); }
inline int32_t LayerChainBlock() { return engine::Layers::Find("ChainBlock"); }
inline int32_t LayerPartnerParts() { return engine::Layers::Find("PartnerParts"); }
inline int32_t LayerClothCollider() { return engine::Layers::Find("ClothCollider"); }

// For the console's motion controllers; nothing on the headset reads them.
inline constexpr int32_t PS4PrimaryControllerSlot = 0;
enum class SCEMoveButton {
  Select = 1,
  T = 2,
  Move = 4,
  Start = 8,
  Triangle = 16,
  Circle = 32,
  Cross = 64,
  Square = 128,
  Intercepted = 32768,
};

}  // namespace Const

namespace GameConst {

/// How many light beams can be lit at once.
inline constexpr int32_t ReflectedLightNum = 29;

enum class FloorMaterial {
  Wood,
  Metal,
  Soil,
  WireMesh,
  Rail,
  Stone,
  Marble,
  RustedMetal,
  Hospital,
  Carpet,
  WoodTile
};
inline constexpr FloorMaterial DefaultFloorMaterial = FloorMaterial::Wood;

}  // namespace GameConst

}  // namespace game

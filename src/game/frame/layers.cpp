/*
 * Declares the game's layers, then gives some of them a closed list of layers to collide with. The
 * names come first because each limit looks its layer up.
 */
#include "game/frame/layers.h"

#include "engine/physics/physics.h"

namespace game {

void DeclareLayers() {
  engine::Layers::Declare({"UI", "Pointable", "Player", "PlayerHead", "Chain", "ChainBlock", "Partner",
                           "PartnerParts", "PartnerBlock", "ClothCollider", "MirrorOnly", "Prop", "Beam",
                           "RopeP2D"});

  const auto limit = [](std::string_view layer, std::initializer_list<std::string_view> others) {
    engine::Physics::LimitCollisions(engine::Layers::Find(layer), engine::LayerMask::Of(others));
  };
  // The empty list leaves these layers nothing to collide with. Pointable, Player and Prop get no
  // limit of their own.
  for (const char* only_for_rays : {"UI", "PlayerHead", "ClothCollider", "MirrorOnly", "Beam"})
    limit(only_for_rays, {});
  limit("Chain", {"ChainBlock"});
  limit("ChainBlock", {"Chain"});
  limit("Partner", {"Default", "PartnerBlock"});
  limit("PartnerBlock", {"Partner"});
  limit("PartnerParts", {"Prop"});
  limit("RopeP2D", {"Default", "Prop"});
}

}  // namespace game

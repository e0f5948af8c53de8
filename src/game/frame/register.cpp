#include "game/frame/register.h"

#include "game/frame/framework.h"

namespace game::frame {

void Register(engine::Registry& registry) {
  engine::Layers::Declare({"UI", "Pointable", "Player", "PlayerHead", "Chain", "ChainBlock", "Partner",
                           "PartnerParts", "PartnerBlock", "ClothCollider", "MirrorOnly", "Prop", "Beam"});

  registry.Add<Framework>();
}

}  // namespace game::frame

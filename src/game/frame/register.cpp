#include "game/frame/register.h"

#include "game/frame/asset_bundle_loader.h"
#include "game/frame/framework.h"
#include "game/frame/pools/child_prefab.h"
#include "game/frame/pools/object_container.h"
#include "game/frame/pools/pool_manager.h"
#include "game/frame/util/editor_aids.h"

namespace game::frame {

void Register(engine::Registry& registry) {
  engine::Layers::Declare({"UI", "Pointable", "Player", "PlayerHead", "Chain", "ChainBlock", "Partner",
                           "PartnerParts", "PartnerBlock", "ClothCollider", "MirrorOnly", "Prop", "Beam"});

  registry.Add<Framework>();
  registry.Add<AssetBundleLoader, PoolManager, ObjectContainer, ChildPrefab>();
  registry.Add<GizmoPathDrawer, PlayableDirectorControlPanel, BGTool>();
}

}  // namespace game::frame

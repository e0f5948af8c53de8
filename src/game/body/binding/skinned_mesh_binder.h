#pragma once

#include "game/frame/characters/reference_resolver.h"

namespace engine {
class Cloth;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

/// When it starts, lets a separately loaded skinned mesh borrow the bones, and the cloth colliders, of the
/// character's renderer that has this object's name.
class SkinnedMeshBinder : public engine::Component {
 public:
  static void Describe(engine::Fields<SkinnedMeshBinder>& fields);

 private:
  void FillFromOwner(const engine::Node& node, engine::Reader& reader);
  void OnStart() override;

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer_;
  Ref<engine::Cloth> Cloth_;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Changes the looks of a character, the switch or the wheelchair for a while. The originals are only hidden,
/// and copies stand in for them. Destroying this reverts nothing.
class MeshReplacer : public engine::Component {
 public:
  /// Parts that are hidden with nothing in their place.
  struct InactiveOrder {
    static void Describe(engine::Fields<InactiveOrder>& fields);

    std::vector<std::string> TargetRendererNames;
  };

  /// An order with neither kind of target goes on with the last one's.
  struct ReplaceOrder {
    enum class ReplaceTargetType { None, PlayerSwitch, PlayerChair };

    static void Describe(engine::Fields<ReplaceOrder>& fields);

    ReferenceResolver::Type TargetType = ReferenceResolver::Type::None;
    ReplaceTargetType ExtraTargetType = ReplaceTargetType::None;
    std::vector<std::string> TargetRendererNames;
    std::shared_ptr<engine::Mesh> Mesh;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    InactiveOrder Inactive;
    std::string LayerName;
  };

  static void Describe(engine::Fields<MeshReplacer>& fields);

  bool IsActive() const { return IsActive_; }
  // Each is ignored when it has been done already.
  void Replace();
  void Revert();

 private:
  struct Backup {
    Ref<Object> ReplaceObject;  // none for a part that was only hidden
    Ref<Object> HideObject;     // none when it was inactive anyway
    Ref<MeshRoot> Root;         // where the copy is registered
  };

  void Apply(const ReplaceOrder& order);
  void ChooseMeshRoot(const ReplaceOrder& order);
  Ref<engine::Renderer> FindRenderer(const std::string& name) const;
  void ReplaceRenderer(const engine::Renderer& source, const ReplaceOrder& order);
  void RelinkJoints() const;
  static void Unregister(const Object& copy, MeshRoot& root);

  std::vector<ReplaceOrder> ReplaceOrders_;

  bool IsActive_ = false;
  std::vector<Backup> BackupList_;
  Ref<MeshRoot> TargetMeshRoot_;
};

}  // namespace game

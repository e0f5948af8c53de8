/*
 * Changes looks by hiding original objects and registering dressed copies of them in a mesh root.
 * Replace runs the orders in turn: each chooses a root, copies the named renderers, relinks joints
 * if the target is the switch, and hides further parts. Copies and hidden objects are noted in
 * BackupList_, from which Revert destroys the former and shows the latter again. IsActive_ makes
 * the two calls alternate, so the list holds one round at a time.
 */
#include "game/stage/props/mesh_replacer.h"

#include <utility>

#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/player.h"

namespace game {
namespace {

using ReplaceTargetType = MeshReplacer::ReplaceOrder::ReplaceTargetType;

// RendererType must be the kind of renderer that the source has, because the copy's component is
// used without a check.
template <class RendererType>
RendererType* Dress(const Object& copy, const MeshReplacer::ReplaceOrder& order) {
  RendererType* const renderer = copy.GetComponent<RendererType>();
  if (order.Mesh) renderer->SetMesh(order.Mesh);
  renderer->SetMaterials(order.Materials);
  return renderer;
}

void MoveToLayer(Object& copy, const std::string& layer_name) {
  const int32_t layer = engine::Layers::Find(layer_name);
  // An unknown name leaves the copy on the layer it was copied with.
  if (layer < 0) return Log::Warning("[MeshReplacer] there is no layer {0}", layer_name);
  copy.SetLayer(layer);
}

/// The object, if it was active until now.
Ref<Object> Hide(Object& object) {
  // Null for an object that was inactive already keeps Revert from showing something that was not
  // hidden here.
  if (!object.IsActive()) return nullptr;
  object.SetActive(false);
  return &object;
}

}  // namespace

void MeshReplacer::InactiveOrder::Describe(engine::Fields<InactiveOrder>& fields) {
  fields.Add("TargetRendererNames", &InactiveOrder::TargetRendererNames);
}

void MeshReplacer::ReplaceOrder::Describe(engine::Fields<ReplaceOrder>& fields) {
  fields.Add("TargetType", &ReplaceOrder::TargetType);
  fields.Add("ExtraTargetType", &ReplaceOrder::ExtraTargetType).Note("with no target type");
  fields.Add("TargetRendererNames", &ReplaceOrder::TargetRendererNames);
  fields.Add("Mesh", &ReplaceOrder::Mesh).Note("none keeps the mesh");
  fields.Add("Materials", &ReplaceOrder::Materials).Note("always replaced");
  fields.Add("InactiveOrder", &ReplaceOrder::Inactive);
  fields.Add("LayerName", &ReplaceOrder::LayerName).Note("empty keeps the layer");
}

void MeshReplacer::Describe(engine::Fields<MeshReplacer>& fields) {
  fields.Add("_ReplaceOrders", &MeshReplacer::ReplaceOrders_);
}

void MeshReplacer::Replace() {
  if (IsActive_) return;
  for (const ReplaceOrder& order : ReplaceOrders_) Apply(order);
  IsActive_ = true;
}

void MeshReplacer::Revert() {
  if (!IsActive_) return;
  // The member is emptied as the loop takes the old list, so the next Replace starts with no
  // backups.
  for (const Backup& backup : std::exchange(BackupList_, {})) {
    if (backup.ReplaceObject) {
      // This must come before Destroy, because it needs the copy's name and compares its address.
      if (backup.Root) Unregister(*backup.ReplaceObject, *backup.Root);
      backup.ReplaceObject->Destroy();
    }
    if (backup.HideObject) backup.HideObject->SetActive(true);
  }
  IsActive_ = false;
}

void MeshReplacer::Apply(const ReplaceOrder& order) {
  ChooseMeshRoot(order);
  for (const std::string& name : order.TargetRendererNames) {
    if (const auto source = FindRenderer(name)) ReplaceRenderer(*source, order);
  }
  // By now all copies of this order exist, so a joint finds the copy of its body whatever the
  // order of the names.
  if (order.ExtraTargetType == ReplaceTargetType::PlayerSwitch) RelinkJoints();
  for (const std::string& name : order.Inactive.TargetRendererNames) {
    const auto part = FindRenderer(name);
    // A part that is also among the replaced ones is hidden by now, so Hide returns null and it
    // gets no second backup.
    if (part && Hide(part->Owner())) BackupList_.push_back({.HideObject = &part->Owner()});
  }
}

void MeshReplacer::ChooseMeshRoot(const ReplaceOrder& order) {
  // The target type wins over the extra one. A target that cannot be found, such as the switch
  // with no player, sets null instead of keeping the last root, and FindRenderer then warns for
  // each name.
  if (order.TargetType != ReferenceResolver::Type::None) {
    TargetMeshRoot_ = ReferenceResolver::GetMeshRoot(order.TargetType);
  } else if (order.ExtraTargetType != ReplaceTargetType::None) {
    const Ref<Player> player = Player::Instance();
    const bool is_switch = order.ExtraTargetType == ReplaceTargetType::PlayerSwitch;
    TargetMeshRoot_ = !player ? nullptr : is_switch ? player->SwitchMeshRoot() : player->ChairMeshRoot();
  }
}

Ref<engine::Renderer> MeshReplacer::FindRenderer(const std::string& name) const {
  if (TargetMeshRoot_) {
    // A name that is in both tables gives the skinned renderer.
    if (const auto skinned = TargetMeshRoot_->FindSkinnedMeshRenderer(name)) return skinned;
    if (const auto plain = TargetMeshRoot_->FindMeshRenderer(name)) return plain;
  }
  Log::Warning("[MeshReplacer] メッシュが見つかりません : {0}", name);
  return nullptr;
}

void MeshReplacer::ReplaceRenderer(const engine::Renderer& source, const ReplaceOrder& order) {
  Object& original = source.Owner();
  // The copy is made before Hide switches the original off, so it does not take over the hidden
  // state.
  Object& copy = original.Copy(original.Parent());
  copy.SetName(original.Name() + " (copy)");  // the original keeps its own entry in the mesh root
  if (!order.LayerName.empty()) MoveToLayer(copy, order.LayerName);
  BackupList_.push_back({&copy, Hide(original), TargetMeshRoot_});

  // The kind of the source picks the table. An original called Body has its copy entered there as
  // Body (copy), and later lookups can find it by that name.
  if (engine::IsA<engine::SkinnedMeshRenderer>(source)) {
    TargetMeshRoot_->AddSkinnedMeshRenderer(copy.Name(), Dress<engine::SkinnedMeshRenderer>(copy, order));
  } else {
    TargetMeshRoot_->AddMeshRenderer(copy.Name(), Dress<engine::MeshRenderer>(copy, order));
  }
}

// A copied joint still names the original body, which is hidden by now.
void MeshReplacer::RelinkJoints() const {
  for (const Backup& jointed : BackupList_) {
    auto* const joint =
        jointed.ReplaceObject ? jointed.ReplaceObject->GetComponent<engine::Joint>() : nullptr;
    const Ref<engine::Rigidbody> body = joint ? joint->ConnectedBody() : nullptr;
    // A body that is still active has not been replaced, or is a copy already, so the joint stays
    // on it.
    if (!body || body->Owner().IsActive()) continue;
    // Say part B is jointed to part A. The copy of B still names A, which is the HideObject of A's
    // backup, so the joint is moved to the body of that backup's ReplaceObject.
    for (const Backup& other : BackupList_) {
      if (other.ReplaceObject && other.HideObject == &body->Owner()) {
        joint->SetConnectedBody(other.ReplaceObject->GetComponent<engine::Rigidbody>());
      }
    }
  }
}

// The name may belong to another replacer's copy, which was registered first.
void MeshReplacer::Unregister(const Object& copy, MeshRoot& root) {
  // A name missing from a table counts as no match. Both tables are tried, since a backup does not
  // record the kind of its renderer.
  const auto is_copy = [&copy](const auto& renderer) { return renderer && &renderer->Owner() == &copy; };
  if (is_copy(root.FindSkinnedMeshRenderer(copy.Name()))) root.RemoveSkinnedMeshRenderer(copy.Name());
  if (is_copy(root.FindMeshRenderer(copy.Name()))) root.RemoveMeshRenderer(copy.Name());
}

}  // namespace game

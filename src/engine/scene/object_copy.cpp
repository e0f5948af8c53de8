// Copying a live object.
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {
namespace {

using Twins = std::unordered_map<const Entity*, Entity*>;

// Builds the copy depth first as a loose tree and records in `twins` which copy stands for which
// original. Since nothing in a loose tree is active, AddComponent does not settle the new
// components here.
std::unique_ptr<Object> CopyTree(const Object& original, Twins& twins) {
  auto copy = std::make_unique<Object>(original.Name());
  twins[&original] = copy.get();
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.IsActive());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  for (const auto& component : original.Components()) {
    Component& twin = copy->AddComponent(component->GetTypeInfo()->Clone(*component));
    twin.SetEnabled(component->IsEnabled());
    twins[component.get()] = &twin;
  }
  for (const Object* child : original.Children()) copy->AttachLoose(CopyTree(*child, twins));
  return copy;
}

// Needs the finished `twins`, because a reference may point to an object or component that is
// copied later than the one holding it. References to targets outside the copied tree are not in
// the map and stay as they are.
void PointIntoCopy(Object& copy, const Twins& twins) {
  const ValueType::Visitor remap = [&twins](const ValueType& type, void* value) {
    if (!type.IsRef) return;
    AnyRef& ref = detail::At<AnyRef>(value);
    if (const auto twin = twins.find(ref.Target()); twin != twins.end()) ref = AnyRef(twin->second);
  };
  copy.Walk([&remap](Object& object) {
    for (const auto& component : object.Components()) {
      detail::VisitEntity(component.get(),
                          [&remap](const ValueType& type, void* value) { type.Walk(value, remap); });
    }
  });
}

}  // namespace

Object& Object::Copy(Object* parent) const {
  Twins twins;
  std::unique_ptr<Object> copy = CopyTree(*this, twins);
  PointIntoCopy(*copy, twins);
  if (!parent) {
    // Without a parent, local values are world values: an original at 1 under an unrotated,
    // unscaled parent at 10 is copied to 11.
    copy->SetPositionAndRotation(Position(), Rotation());
    copy->SetLocalScale(LossyScale());
  }
  return World::Current().Adopt(std::move(copy), parent);
}

}  // namespace engine

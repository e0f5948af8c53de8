/*
 * Keeps the object tree: who owns whom, which objects are active, and how they change place. A
 * parent owns its children through raw pointers, while a top-level object has a scene in place of
 * a parent; an object with neither is loose and stays inactive. Changes to the tree or to an
 * active flag end in SettleActivity, which first updates the flags of the whole subtree and then
 * lets the affected components react.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
  return World::Current().Adopt(std::make_unique<Object>(std::move(name)), parent);
}

Object::Object(std::string name) : Name_(std::move(name)) {}

Object::~Object() {
  Expire();
  // One at a time, so that a destructor that looks at this object never meets a dead part.
  while (!Children_.empty()) {
    const std::unique_ptr<Object> child(Children_.back());
    Children_.pop_back();
  }
  while (!Components_.empty()) {
    const std::unique_ptr<Component> component = std::move(Components_.back());
    Components_.pop_back();
  }
}

std::string Object::Path() const { return Parent_ ? Parent_->Path() + "/" + Name_ : Name_; }

Scene* Object::GetScene() const { return Parent_ ? Parent_->GetScene() : Scene_; }

Object& Object::Root() { return Parent_ ? Parent_->Root() : *this; }

void Object::SetActive(bool active) {
  if (IsActive_ == active) return;
  IsActive_ = active;
  SettleActivity();
}

void Object::SettleActivity() {
  const bool parent_is_active = Parent_ ? Parent_->IsActiveInHierarchy_ : Scene_ != nullptr;
  std::vector<Ref<Component>> changed;
  FlagActivity(parent_is_active, changed);
  for (const Ref<Component>& component : changed) {
    if (!component->Owner_->IsActiveInHierarchy_) component->StopAllSequences();
  }
  // A separate loop, so that the sequences of all deactivated components have stopped before the
  // first component settles.
  for (const Ref<Component>& component : changed) component->Settle();
}

void Object::FlagActivity(bool parent_is_active, std::vector<Ref<Component>>& changed) {
  const bool active = parent_is_active && IsActive_;
  // A child's state depends only on its own flag and this one, so an unchanged result means that
  // everything below is right already.
  if (active == IsActiveInHierarchy_) return;
  IsActiveInHierarchy_ = active;
  for (const auto& component : Components_) changed.emplace_back(*component);
  for (Object* child : Children_) child->FlagActivity(active, changed);
}

void Object::Destroy() { World::Current().Doomed_.emplace_back(this); }

bool Object::IsChildOf(const Object& ancestor) const {
  return this == &ancestor || (Parent_ && Parent_->IsChildOf(ancestor));
}

std::vector<Object*>& Object::Siblings() { return Parent_ ? Parent_->Children_ : Scene_->Roots_; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == Parent_) return;
  // IsChildOf is true for the object itself, so this also refuses an object as its own parent.
  if (parent && parent->IsChildOf(*this))
    return Log::Error("{0} cannot become a child of {1}", Path(), parent->Path());

  // A copy, taken before relinking, because the cached world values are recomputed under the new
  // parent. Siblings also depends on Parent_ and Scene_, so the object must leave its old list
  // before they change and join the new one after.
  const WorldTransform before = Resolved();
  Scene* const scene = GetScene();
  std::erase(Siblings(), this);
  Parent_ = parent;
  Scene_ = parent ? nullptr : scene;
  Siblings().push_back(this);
  Moved();
  if (keep == Keep::WorldPose) {
    SetPositionAndRotation(before.Position, before.Rotation);
    const Vector3 inherited = parent ? parent->LossyScale() : Vector3{1};
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under a parent of scale 2 gives local scale 3. The direct write needs no
      // Moved, since the object is still stale from the calls above.
      if (inherited[axis] != 0) LocalScale_[axis] = before.Scale[axis] / inherited[axis];
    }
  }
  SettleActivity();
}

Object& Object::AttachLoose(std::unique_ptr<Object> child) {
  child->Parent_ = this;
  child->Moved();
  return *Children_.emplace_back(child.release());
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : Children_) {
    if (child->Name_ != path.substr(0, slash)) continue;
    // Siblings may share a name, so a failed descent goes on to the next match: "A/B" finds B
    // under the second A if the first has none.
    if (Object* const found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

Object* Object::FindRecursive(std::string_view name) {
  if (Name_ == name) return this;
  for (Object* child : Children_) {
    if (Object* const found = child->FindRecursive(name)) return found;
  }
  return nullptr;
}

Component& Object::AddComponent(std::unique_ptr<Entity> entity) {
  Component& component = *Components_.emplace_back(static_cast<Component*>(entity.release()));
  component.Owner_ = this;
  if (IsActiveInHierarchy_) component.Settle();
  return component;
}

}  // namespace engine

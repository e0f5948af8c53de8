#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/type_info.h"

namespace engine {

class Component;
class Scene;

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A scene object: a name, a place in the hierarchy, a transform and components. Its parent or scene owns it.
class Object final : public Entity {
 public:
  /// A new, active object under `parent`, or at the top of the active scene.
  static Object& Create(std::string name, Object* parent = nullptr);

  /// An object outside any scene, on which no hook runs; see World::Adopt.
  explicit Object(std::string name);
  Object(const Object&) = delete;
  ~Object() override;

  const std::string& Name() const { return Name_; }
  void SetName(std::string name) { Name_ = std::move(name); }
  /// "Top/Child/Name"
  std::string Path() const;
  const std::string& Tag() const { return Tag_; }
  void SetTag(std::string tag) { Tag_ = std::move(tag); }
  int32_t Layer() const { return Layer_; }
  void SetLayer(int32_t layer) { Layer_ = layer; }
  Scene* GetScene() const;

  /// Its own flag.
  bool IsActive() const { return IsActive_; }
  bool IsActiveInHierarchy() const { return IsActiveInHierarchy_; }
  void SetActive(bool active);
  /// Removes it, with all below it, at the end of the frame.
  void Destroy();
  /// A copy with all below it and their described fields, under `parent` with the same local pose, or at the
  /// top of the active scene with the same world pose. References inside the original point into the copy.
  Object& Copy(Object* parent = nullptr) const;

  // Hierarchy

  Object* Parent() const { return Parent_; }
  Object& Root();
  /// Copy it before a loop that re-parents, adds or activates.
  std::span<Object* const> Children() const { return Children_; }
  /// True for the object itself too.
  bool IsChildOf(const Object& ancestor) const;
  /// Null moves it to the top of its scene. A cycle is refused with an error.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// By "Child/Grandchild", inactive ones too.
  Object* Find(std::string_view path) const;
  /// The first of that name in a pre-order walk, itself and inactive ones too.
  Object* FindRecursive(std::string_view name);
  /// Pre-order, itself first.
  template <class Visitor>
  void Walk(Visitor&& visitor, Search search = Search::IncludeInactive) {
    if (search == Search::ActiveOnly && !IsActiveInHierarchy_) return;
    visitor(*this);
    for (size_t i = 0; i < Children_.size(); ++i) Children_[i]->Walk(visitor, search);
  }

  // Transform

  const Vector3& LocalPosition() const { return LocalPosition_; }
  const Quaternion& LocalRotation() const { return LocalRotation_; }
  const Vector3& LocalScale() const { return LocalScale_; }
  Vector3 LocalEulerAngles() const { return ToEuler(LocalRotation_); }
  void SetLocalPosition(Vector3 position) { LocalPosition_ = position, Moved(); }
  /// `rotation` must be a unit quaternion.
  void SetLocalRotation(Quaternion rotation) { LocalRotation_ = rotation, Moved(); }
  void SetLocalScale(Vector3 scale) { LocalScale_ = scale, Moved(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const { return Resolved().Position; }
  Quaternion Rotation() const { return Resolved().Rotation; }
  /// The scales multiplied along the hierarchy, axis by axis. There is no shear.
  Vector3 LossyScale() const { return Resolved().Scale; }
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  Pose WorldPose() const { return {Position(), Rotation()}; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  /// Turns it in its own space.
  void Rotate(Quaternion turn) { SetLocalRotation(Normalized(LocalRotation_ * turn)); }
  /// Changes nothing when the point is its own position.
  void LookAt(Vector3 point, Vector3 up = Axis::Up);

  Vector3 Right() const { return Rotation() * Axis::Right; }
  Vector3 Up() const { return Rotation() * Axis::Up; }
  Vector3 Forward() const { return Rotation() * Axis::Forward; }
  Vector3 TransformPoint(Vector3 point) const { return Position() + TransformVector(point); }
  Vector3 TransformVector(Vector3 vector) const { return Rotation() * (vector * LossyScale()); }
  Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
  Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
  /// 0 along an axis of scale 0.
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(Rotation()) * direction; }
  Matrix4 LocalToWorld() const { return Trs(Position(), Rotation(), LossyScale()); }
  /// Changes whenever its own or an ancestor's transform has been written: a cheap test for "has it moved".
  uint32_t PoseVersion() const { return Resolved().Version; }

  // Components. A look-up by a base type or an interface finds derived types; disabled ones count.

  /// On an active object its create and enable hooks run inside the call.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  /// The same, with `set_up(component)` run before any hook.
  template <class T, class SetUp>
  T& AddComponent(SetUp set_up) {
    std::unique_ptr<Entity> component = TypeOf<T>().Create();
    set_up(static_cast<T&>(*component));
    return static_cast<T&>(AddComponent(std::move(component)));
  }
  Component& AddComponent(const TypeInfo& type) { return AddComponent(type.Create()); }
  /// `component` must be a Component.
  Component& AddComponent(std::unique_ptr<Entity> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return Components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : Components_) {
      if (T* const found = Cast<T>(component)) return found;
    }
    return nullptr;
  }
  /// Itself first, then upwards.
  template <class T>
  T* GetComponentInParent(Search search = Search::ActiveOnly) const {
    T* const found = search == Search::IncludeInactive || IsActiveInHierarchy_ ? GetComponent<T>() : nullptr;
    return found || !Parent_ ? found : Parent_->GetComponentInParent<T>(search);
  }
  /// Itself first, then pre-order.
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) {
    T* found = nullptr;
    Walk([&found](Object& object) { found = found ? found : object.GetComponent<T>(); }, search);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    Walk([&found](Object& object) { object.Collect(found); }, search);
    return found;
  }

  /// Takes a child that is outside any scene, into a tree that is outside any scene.
  Object& AttachLoose(std::unique_ptr<Object> child);

 private:
  friend class Scene;
  friend class World;

  struct WorldTransform {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    uint32_t Version = 0;
  };

  template <class T, class Pointer>
  static T* Cast(const Pointer& component) {
    return dynamic_cast<T*>(component.get());
  }
  template <class T, class Base = Component>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const std::unique_ptr<Base>& component : Components_) {
      if (Cast<T>(component)) found.push_back(Ref<T>::Cast(AnyRef(component.get())));
    }
  }

  // A stale object has only stale descendants, so marking can stop at the first that already is.
  void Moved() {
    if (!IsStale_) MarkStale();
  }
  void MarkStale();
  const WorldTransform& Resolved() const {
    if (IsStale_) Resolve();
    return World_;
  }
  void Resolve() const;

  std::vector<Object*>& Siblings();
  /// Brings the activity flags of this tree up to date and then runs the hooks that follow from them.
  void SettleActivity();
  void FlagActivity(bool parent_is_active, std::vector<Ref<Component>>& changed);

  mutable bool IsStale_ = true;
  bool IsActive_ = true;
  bool IsActiveInHierarchy_ = false;
  int32_t Layer_ = 0;
  Object* Parent_ = nullptr;
  Vector3 LocalPosition_;
  Quaternion LocalRotation_;
  Vector3 LocalScale_{1};
  mutable WorldTransform World_;
  std::vector<Object*> Children_;  // owned: the destructor deletes them
  std::vector<std::unique_ptr<Component>> Components_;
  Scene* Scene_ = nullptr;  // set on top-level objects only
  std::string Name_;
  std::string Tag_;
};

}  // namespace engine

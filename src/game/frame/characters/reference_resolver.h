#pragma once

#include <cstdint>

#include "game/frame/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Footstep;
class MeshRoot;
class SkeletonRoot;

/// What the resolver hands out of a character. The player's and the partner's root components implement it.
class Character {
 public:
  /// For the player, the animator on the root and not the body's.
  virtual Ref<engine::Animator> GetCharacterAnimator() = 0;
  /// Where others look when they look at it.
  virtual Ref<Object> GetLookTransform() = 0;
  virtual Ref<MeshRoot> GetMeshRoot() = 0;
  virtual Ref<SkeletonRoot> GetSkeletonRoot() = 0;
  virtual Ref<Footstep> GetFootstep() { return nullptr; }

 protected:
  ~Character() = default;
};

/// Names the player or the partner without holding on to either. Nothing is cached, so the answer belongs to
/// the model that is shown now. Every answer is none for None and for a character that is absent.
class ReferenceResolver {
 public:
  enum class Type : int32_t { None, Partner, Player };

  /// Called by the component that has become its type's singleton. It holds until that is destroyed.
  static void Register(Type type, Ref<Character> character);

  static Ref<Object> GetSceneObject(Type type);
  static Ref<Object> GetTransform(Type type) { return GetSceneObject(type); }
  static Ref<engine::Animator> GetAnimator(Type type);
  static Ref<Object> GetLookTransform(Type type);
  static Ref<MeshRoot> GetMeshRoot(Type type);
  static Ref<SkeletonRoot> GetSkeletonRoot(Type type);
  /// Warns for the player, who has none.
  static Ref<Footstep> GetFootstep(Type type);
};

}  // namespace game

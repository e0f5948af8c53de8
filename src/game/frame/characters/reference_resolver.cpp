/*
 * Keeps one global pair of references, the partner and the player, and answers questions about
 * them. Register fills a slot, and each getter looks the character up again through Find, so a
 * newly registered model is used from the next call on.
 */
#include "game/frame/characters/reference_resolver.h"

namespace game {
namespace {

using Type = ReferenceResolver::Type;

struct Cast {
  Ref<Character> Partner, Player;
};

Ref<Character> Find(Type type) {
  const Cast& cast = engine::Global<Cast>();
  return type == Type::Partner ? cast.Partner : type == Type::Player ? cast.Player : nullptr;
}

template <class Part>
Ref<Part> Ask(Type type, Ref<Part> (Character::*get)()) {
  // A null character ends here, so the getters need no check of their own.
  Character* const character = Find(type).Get();
  return character ? (character->*get)() : Ref<Part>();
}

}  // namespace

void ReferenceResolver::Register(Type type, Ref<Character> character) {
  Cast& cast = engine::Global<Cast>();
  // Registering again replaces the earlier reference; None matches neither slot and changes
  // nothing.
  if (type == Type::Partner) cast.Partner = character;
  if (type == Type::Player) cast.Player = character;
}

Ref<Object> ReferenceResolver::GetSceneObject(Type type) {
  // Character is not itself a Component, so the owner is reached by a cast to the component that
  // implements it.
  const auto component = Find(type).As<engine::Component>();
  return component ? &component->Owner() : nullptr;
}

Ref<engine::Animator> ReferenceResolver::GetAnimator(Type type) {
  return Ask(type, &Character::GetCharacterAnimator);
}

Ref<Object> ReferenceResolver::GetLookTransform(Type type) { return Ask(type, &Character::GetLookTransform); }

Ref<MeshRoot> ReferenceResolver::GetMeshRoot(Type type) { return Ask(type, &Character::GetMeshRoot); }

Ref<SkeletonRoot> ReferenceResolver::GetSkeletonRoot(Type type) {
  return Ask(type, &Character::GetSkeletonRoot);
}

Ref<Footstep> ReferenceResolver::GetFootstep(Type type) {
  if (type != Type::Player) return Ask(type, &Character::GetFootstep);
  Log::Warning("PlayerにFootstepはありません");
  return {};
}

}  // namespace game

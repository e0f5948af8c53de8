#pragma once

#include "engine/animation/animator.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/frame/characters/skeleton_root.h"

namespace test {

/// Plays the player or the partner for the resolver: `- StandInCharacter: Partner`. Its parts are the first
/// active ones below it, and its look point is the object "Neck".
class StandInCharacter : public engine::Component, public game::Character {
 public:
  static void Describe(engine::Fields<StandInCharacter>& fields) {
    fields.Add("as", &StandInCharacter::Type_);
    fields.Shorthand("as");
  }

 private:
  void OnCreate() override { game::ReferenceResolver::Register(Type_, this); }

  engine::Ref<engine::Animator> GetCharacterAnimator() override { return Part<engine::Animator>(); }
  engine::Ref<engine::Object> GetLookTransform() override { return Owner().FindRecursive("Neck"); }
  engine::Ref<game::MeshRoot> GetMeshRoot() override { return Part<game::MeshRoot>(); }
  engine::Ref<game::SkeletonRoot> GetSkeletonRoot() override { return Part<game::SkeletonRoot>(); }

  template <class T>
  T* Part() const {
    return Owner().GetComponentInChildren<T>();
  }

  game::ReferenceResolver::Type Type_{};
};

}  // namespace test

#pragma once

#include <string>
#include <vector>

#include "engine/fsm/fsm_action.h"
#include "engine/render/renderer.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Puts a ResetMeshBoundsForMirror on meshes of a character, of the player's things, or on one renderer.
class ResetMeshBoundsForMirrorAction : public engine::InstantAction {
 public:
  enum class ReferenceMeshType { None, PlayerSwitch, PlayerChair };

  static void Describe(engine::Fields<ResetMeshBoundsForMirrorAction>& fields);

 private:
  void Act() override;

  Ref<engine::Renderer> FindRenderer(const std::string& name) const;
  void Enlarge(engine::Renderer& renderer) const;

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  ReferenceMeshType ExtraReferenceType_ = ReferenceMeshType::None;
  std::vector<std::string> TargetMeshNames_;
  Ref<engine::Renderer> TargetRenderer_;
  float BoundsSize_ = 5;
};

/// Switches the head camera's drawing of the mirror.
class EnableMirrorEffect : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<EnableMirrorEffect>& fields);

 private:
  void Act() override;

  engine::FsmBool EnableFlag_ = false;
};

}  // namespace game

/*
 * Looks up both characters' animators and binds them to the director's output tracks by name
 * prefix. A character without an animator leaves its tracks' bindings as they are, and a later
 * Bind can fill them.
 */
#include "game/body/clips/bind_object_on_demand.h"

#include "engine/animation/animator.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

void BindObjectOnDemand::Bind() {
  if (!Director_) return;
  const Ref<engine::Animator> partner = ReferenceResolver::GetAnimator(ReferenceResolver::Type::Partner);
  const Ref<engine::Animator> player = ReferenceResolver::GetAnimator(ReferenceResolver::Type::Player);
  for (const auto& track : Director_->OutputTracks()) {
    if (partner && track->Name().starts_with("[PTN]")) Director_->SetGenericBinding(*track, partner);
    if (player && track->Name().starts_with("[PLY]")) Director_->SetGenericBinding(*track, player);
  }
}

}  // namespace game

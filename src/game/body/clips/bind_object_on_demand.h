#pragma once

#include "engine/timeline/playable_director.h"
#include "game/frame/prelude.h"

namespace game {

/// Binds the tracks of the timeline beside it to the characters: "[PTN]..." to the partner's animator and
/// "[PLY]..." to the player's.
class BindObjectOnDemand : public engine::Component {
 public:
  void Bind();

 private:
  void OnCreate() override { Director_ = Owner().GetComponent<engine::PlayableDirector>(); }
  void OnStart() override { Bind(); }

  Ref<engine::PlayableDirector> Director_;
};

}  // namespace game

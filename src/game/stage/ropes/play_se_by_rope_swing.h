#pragma once

#include <string>

#include "game/frame/prelude.h"

namespace game {

class SoundAgent;

/// Plays a sound when a rope has swung far enough from how it hung, once each time this is enabled.
class PlaySEByRopeSwing : public engine::Component {
 public:
  static void Describe(engine::Fields<PlaySEByRopeSwing>& fields);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Vector2 StartToEnd() const;

  Ref<Object> StartNode_;
  Ref<Object> EndNode_;
  Ref<SoundAgent> SoundAgent_;
  std::string SoundId_;
  float SoundVolume_ = 1;
  float PlaySESwingAngle_ = 45;

  Vector2 InitialStartToEndVector_;
  bool PlayedSE_ = false;
};

}  // namespace game

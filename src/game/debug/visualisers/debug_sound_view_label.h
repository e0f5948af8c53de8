#pragma once

#include "engine/ui/text.h"
#include "game/frame/prelude.h"

namespace game {

/// Shows a sound's name where it plays, turned to the viewer and larger with distance.
class DebugSoundViewLabel : public engine::Component {
 public:
  static void Describe(engine::Fields<DebugSoundViewLabel>& fields);

  void Initialize(std::string_view name, bool always_look_at, bool self_destroy);
  void SetCanvasVisible(bool visible);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void FaceCamera();

  float SelfDestroySecond_ = 1;
  float DistanceMax_ = 0;
  float DistanceMin_ = 0;
  float TextWidthInterval_ = 0;  // the width for each letter
  Ref<Object> CanvasObject_;
  Ref<engine::Text> SoundName_;
  bool IsAlwaysLookAt_ = false;
};

}  // namespace game

// What veils the player's view. Animate their fields: each passes them on in every frame.
#pragma once

#include "game/frame/singleton_component.h"
#include "game/frame/view/camera_rig.h"

namespace game {

/// While its object is active, the main camera sees fog everywhere but in a clearing around that object.
class SpotFogController : public engine::Component {
 public:
  static void Describe(engine::Fields<SpotFogController>& fields);

  /// Switches the fog, and activates or deactivates the object to match. The clearing stays where the object
  /// is at this moment.
  void SetEnabled(bool enabled);

 private:
  void OnEnable() override { SetEnabled(true); }
  void OnDisable() override { SetEnabled(false); }
  void OnLateUpdate() override;

  Ref<QVAdditionalCameraData> QVAdditionalCamera_;
  float Alpha_ = 1;
};

/// Darkens the rim of the view, from its first frame until it is destroyed.
class VignetteController : public engine::Component {
 public:
  static void Describe(engine::Fields<VignetteController>& fields);

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  Color Color_ = Color::Black;
  float Range_ = 0;
  float Power_ = 1;
  Ref<CameraRig> VRCamera_;
};

/// Lets an animation drive the active scene's distance fog. It starts disabled; enabled, it takes over the
/// fog's present values and writes its fields back in every frame.
class SetFogParameter : public SingletonComponent<SetFogParameter> {
 public:
  static void Describe(engine::Fields<SetFogParameter>& fields);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

  Color FogColor_;
  float StartDistance_ = 0;
  float EndDistance_ = 0;
};

}  // namespace game

#pragma once

#include "game/frame/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class PlayerPoseWarning;

/// Watches that the tracked head stays where the seated body's head is, and shows the warning while it does
/// not.
class PlayerPoseChecker : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerPoseChecker>& fields);

  /// Runs this frame's check. True while the switch is to be ignored.
  bool UpdateCheck(const Object& head);
  bool IsWarningShowing() const;

  /// The checks of the safe box and the neck.
  void SetEnable(bool enabled) { IsEnable_ = enabled; }
  void SetEnableCameraDistanceCheck(bool enabled) { CheckCameraDistance_ = enabled; }
  /// Leaves the body's box as it is.
  void ChangeSafeAreaSize(Vector3 size);
  void RevertSafeAreaSize() { ChangeSafeAreaSize(InitialSafeAreaSize_); }

 private:
  void OnCreate() override;

  bool IsOutOfSeat(const Object& head) const;
  bool IsLookingIntoNeck(const Object& head) const;
  void UpdateWarning(bool is_bad, bool is_calibrating);

  Ref<engine::BoxCollider> SafeAreaCollider_;  // its centre and size count in the tracking space
  Ref<Object> NeckCrossSection_;
  Ref<PlayerPoseWarning> PoseWarning_;

  Vector3 BodyBoxCollider_;  // the body's half width, its top and its front, from the safe box's centre
  Vector3 InitialSafeAreaSize_;
  bool IsEnable_ = false;
  bool CheckCameraDistance_ = false;
  bool LockActionButton_ = false;
};

}  // namespace game

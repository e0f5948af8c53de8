/*
 * Decides in each check whether the tracked head has left its allowed place, and drives the
 * warning from that. UpdateCheck joins three tests, the seat's box, the view into the neck and the
 * camera's distance, then passes the result to UpdateWarning. Its answer outlasts the bad pose for
 * as long as the action button is held. OnCreate has to run first, as it measures the body's box
 * from the safe area's initial size.
 */
#include "game/player/pose/player_pose_checker.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_controller.h"
#include "game/player/pose/player_pose_warning.h"

namespace game {
namespace {

constexpr float HideNeckMinDistanceSqr = 0.0049f;  // 7 cm
constexpr float HideNeckAngleCos = 0.6427876f;     // 50 degrees
constexpr float BodyBoxReductionX = 0.23f;
constexpr float BodyBoxReductionY = 0.27f;
constexpr float BodyBoxReductionZ = 0.05f;
constexpr float CameraAllowRangeSqr = 0.9025f;  // 95 cm
constexpr Vector3 EyesToMiddleOfHead{0, 0, -0.1f};

bool IsCameraFarFromOrigin() {
  const engine::Camera* camera = engine::Camera::Main();
  // Squares are compared to spare a root. Without a main camera the distance counts as fine.
  return camera && engine::SqrLength(camera->Owner().LocalPosition()) >= CameraAllowRangeSqr;
}

}  // namespace

void PlayerPoseChecker::Describe(engine::Fields<PlayerPoseChecker>& fields) {
  fields.Add("_SafeAreaCollider", &PlayerPoseChecker::SafeAreaCollider_).Required();
  fields.Add("_NeckCrossSection", &PlayerPoseChecker::NeckCrossSection_).Required();
  fields.Add("_PoseWarning", &PlayerPoseChecker::PoseWarning_).Required();
}

void PlayerPoseChecker::OnCreate() {
  InitialSafeAreaSize_ = SafeAreaCollider_->Size();
  // Y is negative because the body's top lies below the centre. A safe box of 1 m a side gives a
  // half width of 0.23, a top at -0.27 and a front at 0.05.
  BodyBoxCollider_ = InitialSafeAreaSize_ * Vector3(BodyBoxReductionX, -BodyBoxReductionY, BodyBoxReductionZ);
}

bool PlayerPoseChecker::UpdateCheck(const Object& head) {
  const bool is_calibrating = Calibration::IsUnderWay();
  // The distance test stands apart: neither IsEnable_ nor a running calibration turns it off.
  const bool is_bad = (IsEnable_ && !is_calibrating && (IsOutOfSeat(head) || IsLookingIntoNeck(head))) ||
                      (CheckCameraDistance_ && IsCameraFarFromOrigin());
  UpdateWarning(is_bad, is_calibrating);

  // A press in the frame in which the pose recovers was meant for the warning.
  const Ref<VRController> controller = VRController::Ready();
  // A button held as the pose recovers keeps the lock until it is released. A press during a good
  // pose cannot start one.
  LockActionButton_ = is_bad || (LockActionButton_ && controller && controller->GetActionButton());
  return LockActionButton_;
}

bool PlayerPoseChecker::IsWarningShowing() const { return PoseWarning_->IsShowing(); }

void PlayerPoseChecker::ChangeSafeAreaSize(Vector3 size) { SafeAreaCollider_->SetSize(size); }

bool PlayerPoseChecker::IsOutOfSeat(const Object& head) const {
  // The offset is not turned with the head, so it points back along the tracking space's z.
  const Vector3 point = head.LocalPosition() + EyesToMiddleOfHead - SafeAreaCollider_->Center();
  const Vector3 half = SafeAreaCollider_->Size() / 2.0f;
  const bool is_outside =
      std::abs(point.x) >= half.x || std::abs(point.y) >= half.y || std::abs(point.z) >= half.z;
  // The body has no lower or rear limit here. In a 1 m box the point (0.1, -0.3, 0) is within the
  // safe area and yet in the body, as 0.1 <= 0.23, -0.3 <= -0.27 and 0 <= 0.05.
  const bool is_in_body = std::abs(point.x) <= BodyBoxCollider_.x && point.y <= BodyBoxCollider_.y &&
                          point.z <= BodyBoxCollider_.z;
  return is_outside || is_in_body;
}

bool PlayerPoseChecker::IsLookingIntoNeck(const Object& head) const {
  const Vector3 to_neck = NeckCrossSection_->Position() - head.Position();
  // Closer than 7 cm the view is not judged, which also keeps a zero vector from being normalized.
  // Beyond that, a neck within 50 degrees of the line of sight is bad, as a smaller angle has a
  // larger cosine.
  return engine::SqrLength(to_neck) >= HideNeckMinDistanceSqr &&
         engine::Dot(head.Forward(), engine::Normalized(to_neck)) >= HideNeckAngleCos;
}

void PlayerPoseChecker::UpdateWarning(bool is_bad, bool is_calibrating) {
  if (!PoseWarning_->IsShowing()) {
    if (!is_bad) return;
    const bool has_captions = CaptionManager::IsExists();
    PoseWarning_->Show(has_captions ? CaptionManager::Instance()->GetCaption("Pose.Warning.OculusQuest")
                                    : "");
  } else if (!is_bad) {
    PoseWarning_->Hide();
  } else if (const Ref<VRController> controller = VRController::Ready()) {
    // The button is read when the warning was already up before this check, so the press of the
    // frame that shows it does not open the calibration.
    if (!is_calibrating && controller->GetActionButtonDown()) PoseWarning_->ChangeCalibrationMode();
  }
}

}  // namespace game

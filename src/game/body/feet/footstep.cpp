/*
 * Plays footstep sounds chosen by the material of the floor. Requests come from animation events,
 * which are noted and played in the late update, and from an animator curve that a sequence
 * samples every frame. Both lead to PlayFootstepInternal, which finds the position and the sound
 * and then starts FootstepIgnoreTime_, a pause in which further steps are dropped. OnCreate has to
 * settle the animator and the listener before it subscribes.
 */
#include "game/body/feet/footstep.h"

#include <algorithm>
#include <utility>

#include "game/body/feet/floor_property.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/util/physics_utils.h"

namespace game {
namespace {

constexpr std::string_view CurveName = "Common_Footstep";
constexpr int32_t ParamHashFootstep = engine::StringToHash(CurveName);
constexpr int32_t EngineLayerMax = 32;
// The ray that finds the floor, in metres.
constexpr float RayStartHeight = 0.1f;
constexpr float RayLength = 1;

Quaternion FootstepRotation() { return engine::Euler(-90, 0, 0); }

// Bit n stands for layer n: if layers 0 and 8 qualify, the mask is 1 + 256 = 257. Layers without a
// name are left out even if they would collide.
engine::LayerMask FloorLayersFor(int32_t own_layer) {
  uint32_t bits = 0;
  for (int32_t layer = 0; layer < EngineLayerMax; ++layer) {
    if (!engine::Layers::Name(layer).empty() && engine::Physics::LayersCollide(own_layer, layer))
      bits |= 1u << layer;
  }
  return {static_cast<int32_t>(bits)};
}

}  // namespace

void Footstep::FootstepTuple::Describe(engine::Fields<FootstepTuple>& fields) {
  fields.Add("FloorMaterial", &FootstepTuple::FloorMaterial);
  fields.Add("SoundId", &FootstepTuple::SoundId);
}

void Footstep::Describe(engine::Fields<Footstep>& fields) {
  fields.Add("_FootLTransform", &Footstep::FootLTransform_);
  fields.Add("_FootRTransform", &Footstep::FootRTransform_);
  fields.Add("_Animator", &Footstep::Animator_);
  fields.Add("_AnimationEventListener", &Footstep::AnimationEventListener_);
  fields.Add("_DefaultFootstepSEID", &Footstep::DefaultFootstepSEID_);
  fields.Add("_FootstepList", &Footstep::FootstepList_);
  fields.Add("_HasFootstepCurve", &Footstep::HasFootstepCurve_);
  fields.Add("_EnableDebugLog", &Footstep::EnableDebugLog_);
}

void Footstep::OnCreate() {
  if (!Animator_) {
    Log::Warning("{0}のFootstepコンポーネント：Animatorの指定がありません、事前に指定することをお勧めします",
                 Name());
    Animator_ = Owner().GetComponentInChildren<engine::Animator>();
  }
  if (!AnimationEventListener_) {
    Log::Warning(
        "{0}のFootstepコンポーネント：AnimationEventListenerの指定がありません、"
        "事前に指定することをお勧めします",
        Name());
    // The listener is sought on the animator's own object, which is why the animator is settled
    // first.
    if (Animator_) AnimationEventListener_ = Animator_->Owner().GetComponent<AnimationEventListener>();
  }
  Listen();
  CollisionLayerMask_ = FloorLayersFor(Owner().Layer());
  StartFollowingCurve();
}

// Starts the sequence again if it has stopped; while it runs, StartFollowingCurve does nothing, so
// there is no second one to count the pause down twice as fast.
void Footstep::OnEnable() { StartFollowingCurve(); }

void Footstep::SetReferences(Ref<Object> foot_l_transform, Ref<Object> foot_r_transform,
                             Ref<engine::Animator> animator) {
  FootLTransform_ = foot_l_transform;
  FootRTransform_ = foot_r_transform;
  Animator_ = animator;
  // Must come before the listener is replaced, or the old one would keep its subscriptions and go
  // on calling this component.
  StopListening();
  AnimationEventListener_ = animator ? animator->Owner().GetComponent<AnimationEventListener>() : nullptr;
  Listen();
}

void Footstep::Listen() {
  if (!AnimationEventListener_) return;
  for (const std::string_view name : {RightFootstepEventName, LeftFootstepEventName}) {
    AnimationEventListener_->AddListener(name, {this, &Footstep::PlayFootstepByEvent});
  }
}

void Footstep::StopListening() {
  if (!AnimationEventListener_) return;
  AnimationEventListener_->RemoveListener(RightFootstepEventName);
  AnimationEventListener_->RemoveListener(LeftFootstepEventName);
}

// Several events before the next late update leave one reason, the last, and so ask for one sound.
// An empty reason counts as no request.
void Footstep::PlayFootstepByEvent(const std::string& reason) {
  if (IsEnabled()) FootstepReasonByEvent_ = reason;
}

void Footstep::OnLateUpdate() {
  // The exchange empties the request as it is taken, so it is tried once and not kept for later if
  // the step is dropped.
  if (!FootstepReasonByEvent_.empty()) PlayFootstepInternal(std::exchange(FootstepReasonByEvent_, {}));
}

void Footstep::StartFollowingCurve() {
  if (!FollowingCurve_.IsRunning()) FollowingCurve_ = Run(CoFollowCurve());
}

// A sequence, because unlike an update it goes on while the component is disabled.
engine::Sequence Footstep::CoFollowCurve() {
  while (true) {
    co_await engine::NextFrame();
    FollowCurve();
  }
}

void Footstep::FollowCurve() {
  // Counts down ahead of the return below because steps from events obey the same pause, even
  // where there is no curve.
  if (FootstepIgnoreTime_ > 0) FootstepIgnoreTime_ -= Time::Delta();
  if (!Animator_ || !HasFootstepCurve_) return;
  const float value = Animator_->GetFloat(ParamHashFootstep);
  // The previous value is replaced every frame, also during the wait, so that rising and falling
  // are judged between neighbouring frames.
  const float last = std::exchange(LastFootstepCurveValue_, value);
  if (WaitFootstepCurveCalmDown_) {
    // The wait ends when the curve is falling and has come down to the calm-down threshold. Small
    // wobbles near the play threshold therefore do not sound again.
    WaitFootstepCurveCalmDown_ = !(value <= FootstepCurveCalmDownThreshold && value < last);
  } else if (value >= FootstepCurvePlayThreshold && value > last) {
    PlayFootstepInternal(CurveName);
    // Set even if the step was dropped, so one peak of the curve makes one request.
    WaitFootstepCurveCalmDown_ = true;
  }
}

void Footstep::PlayFootstepInternal(std::string_view reason) {
  // The enabled state is checked here as well, because the curve's sequence goes on while the
  // component is disabled.
  if (!IsEnabled() || FootstepIgnoreTime_ > 0) return;
  const bool has_feet = FootLTransform_ && FootRTransform_;
  // The midpoint needs both feet: at x = 0 and x = 0.4 the sound is placed at 0.2. If either is
  // missing, the object's own position serves.
  const Vector3 position =
      has_feet ? (FootLTransform_->Position() + FootRTransform_->Position()) / 2.0f : Owner().Position();
  const std::string& id = SoundIdAt(position);
  if (EnableDebugLog_) Log::Info("{0} Footstep {1}: {2}", Time::FrameCount(), reason, id);
  if (SoundManager::IsExists()) SoundManager::Instance()->Play3D(id, position, FootstepRotation());
  FootstepIgnoreTime_ = IgnoreIntervalTime;
}

const std::string& Footstep::SoundIdAt(Vector3 position) {
  engine::RaycastHit hit;
  // Starting 0.1 above the point lets the ray meet a floor that is level with the feet or slightly
  // higher. With a length of 1 it reaches 0.9 below them.
  if (!PhysicsUtils::RaycastNonAlloc(position + Axis::Up * RayStartHeight, Axis::Down, hit, RayLength,
                                     CollisionLayerMask_)) {
    return DefaultFootstepSEID_;
  }
  const auto* floor = hit.Collider->Owner().GetComponent<FloorProperty>();
  if (!floor) return DefaultFootstepSEID_;
  // The first row for the material counts. A material without a row, or with a row that has no
  // sounds, gets the default.
  const auto row = std::ranges::find(FootstepList_, floor->GetFloorMaterial(), &FootstepTuple::FloorMaterial);
  return row == FootstepList_.end() || row->SoundId.IsEmpty() ? DefaultFootstepSEID_
                                                              : row->SoundId.GetRandom();
}

}  // namespace game

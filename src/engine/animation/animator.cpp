/*
 * Runs an object's animation step: the controller's player advances, the mixer blends its layers
 * with the timelines' overlays and writes the pose, and root motion and target matching then
 * decide where the object goes. Behaviours and clip events are called only after the pose is
 * written, and may rebind the animator in mid-step. Player_ and Mixer_ are made on demand; Rebind
 * drops both, Restart the player alone. The parameter and layer methods go through Player(), so
 * they work before the first step too.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/playback/controller_player.h"
#include "engine/animation/pose/pose_mixer.h"

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("controller", &Animator::Controller_);
  fields.Add("applyRootMotion", &Animator::ApplyRootMotion_);
  fields.Add("bodyParts", &Animator::BodyParts_)
      .Note("for match target: Body, LeftFoot, RightFoot, LeftHand, RightHand");
  fields.Handler("SetTrigger", &Animator::SetTriggerNamed);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // Stops the old controller's behaviours before Controller_ changes; the restart inside Rebind
  // then finds no player.
  Restart();
  Controller_ = std::move(controller);
  Rebind();
}

void Animator::Rebind() {
  Restart();
  // The next binding takes the pose that it finds for the rest pose.
  if (const auto mixer = std::exchange(Mixer_, nullptr)) mixer->WriteRestPose();
}

void Animator::Restart() {
  // The exits run while Player_ is still set, so they can read states and parameters; the local
  // copy keeps the player alive if one of them rebinds.
  if (const auto player = Player_) player->Behaviours().Stop(*this);
  Player_.reset();
  Match_ = Completing_ = std::nullopt;
}

void Animator::OnDisable() {
  // Switching off the component alone keeps the states, so playing goes on from there; an inactive
  // object starts afresh.
  if (!Owner().IsActiveInHierarchy()) Restart();
}

ControllerPlayer& Animator::Player() const {
  if (!Player_) Player_ = std::make_shared<ControllerPlayer>(Controller_);
  return *Player_;
}

// The step

void Animator::OnAnimate() {
  if (OverlayFrame_ < Time::FrameCount() - 1) Overlays_.clear();  // given while it was switched off
  if (!Mixer_) Mixer_ = std::make_shared<PoseMixer>(Owner(), Player().Controller());
  Player().Step(Time::Delta());
  const std::shared_ptr<ControllerPlayer> player = Player_;
  const std::shared_ptr<PoseMixer> mixer = Mixer_;
  const StepResults& results = player->Results();

  mixer->MixLayers(*player);
  MixOverlays(*mixer, *player);
  mixer->Write(player->Parameters());
  // Read before FindRoot, which clears a match that ends in this step; MoveRoot must still make
  // its last move.
  const bool is_matched = Match_ || Completing_;
  FindRoot(results.Travel);

  player->Behaviours().Run(*this, results.Notices);
  for (const AnimationEvent* event : results.Events) {
    // A callback that rebinds drops or replaces Player_, and the old player's remaining events and
    // its move are then skipped.
    if (player == Player_) Guarded(this, [&] { OnEvent(event->Name); });
  }
  if (player == Player_) MoveRoot(is_matched);
}

void Animator::Overlay(const std::shared_ptr<const AnimationClip>& clip, float previous_time, float time,
                       float weight) {
  // The first call in a frame drops older overlays, even when its clip is null.
  if (std::exchange(OverlayFrame_, Time::FrameCount()) != Time::FrameCount()) Overlays_.clear();
  if (!clip) return;
  const double length = clip->Length() > 0 ? clip->Length() : 1;
  Overlays_.push_back({clip, previous_time / length, time / length, Clamp01(weight)});
}

void Animator::MixOverlays(PoseMixer& mixer, ControllerPlayer& player) {
  StepResults& results = player.Results();
  RootStep travel;
  float cover = 0;
  for (const OverlaidClip& overlay : Overlays_) {
    mixer.AddOverlay(overlay.Clip, overlay.Clip->SecondsAt(overlay.To), overlay.Weight);
    overlay.Clip->CollectEvents(overlay.From, overlay.To, results.Events);
    travel.Add(overlay.Clip->Travel(overlay.From, overlay.To), overlay.Weight);
    cover += overlay.Weight;
  }
  // With overlays of 0.5 and 0.25 the controller's travel counts for 0.25; once they sum to 1 or
  // more it counts for nothing.
  travel.Add(results.Travel, Clamp01(1 - cover));
  results.Travel = travel;
  Overlays_.clear();
}

void Animator::FindRoot(const RootStep& travel) {
  const Object& object = Owner();
  Root_ = {object.TransformPoint(travel.Move), object.Rotation()};
  if (travel.Yaw != 0) Root_.Rotation = Normalized(Root_.Rotation * AngleAxis(travel.Yaw, Axis::Up));
  // Without root motion a match starts from the object's present pose, so the clip's travel does
  // not add to it.
  if ((Match_ || Completing_) && !ApplyRootMotion_) Root_ = object.WorldPose();
  StepMatch(Completing_);
  StepMatch(Match_);
}

void Animator::StepMatch(std::optional<TargetMatch>& match) {
  if (!match) return;
  const Object& object = Owner();
  const Object& part = BodyPart(match->Request().Part);
  const Quaternion turn = Root_.Rotation * Inverse(object.Rotation());
  // Where the part would be once the object stands at Root_, its offset turning along with the
  // object. An unturned object going from z = 0 to 1 carries a hand at z = 0.5 to 1.5.
  const Pose moved_part{Root_.Position + turn * (part.Position() - object.Position()),
                        turn * part.Rotation()};
  Root_ = match->Step(GetCurrentStateInfo(match->Request().Layer), Root_, moved_part);
  if (match->IsOver()) match.reset();
}

void Animator::MoveRoot(bool was_matched) {
  if (RootMotionCallback_) return RootMotionCallback_();
  if (ApplyRootMotion_ || was_matched) Owner().SetPositionAndRotation(Root_.Position, Root_.Rotation);
}

void Animator::MatchTarget(const MatchRequest& request) {
  if (Match_ || !Player().Layer(request.Layer) || IsInTransition(request.Layer)) return;
  Match_.emplace(request, GetCurrentStateInfo(request.Layer), BodyPart(request.Part).WorldPose());
}

void Animator::InterruptMatchTarget(bool complete) {
  // The match goes on as a copy, so Match_ is free at once and a new match can begin while the old
  // one still has its last step to make.
  if (Match_ && complete) Completing_.emplace(*Match_).Complete();
  Match_.reset();
}

const Object& Animator::BodyPart(AvatarTarget part) const {
  const auto found = BodyParts_.find(EnumName(part));
  // A part that is not listed, or whose reference is empty, stands for the animator's own object.
  return found != BodyParts_.end() && found->second ? *found->second : Owner();
}

// Parameters

std::optional<ParameterType> Animator::TypeOfParameter(ParameterId id) const {
  const ParameterValues& parameters = Player().Parameters();
  const auto index = parameters.Find(id);
  return index ? std::optional(parameters.TypeOf(*index)) : std::nullopt;
}

int32_t Animator::GetInteger(ParameterId id) const {
  return TypeOfParameter(id) == ParameterType::Int ? static_cast<int32_t>(Get(id)) : 0;
}

double Animator::Get(ParameterId id) const {
  const ParameterValues& parameters = Player().Parameters();
  const auto index = parameters.Find(id);
  return index ? parameters[*index] : 0;
}

void Animator::Set(ParameterId id, ParameterType type, double value) {
  ParameterValues& parameters = Player().Parameters();
  const auto index = parameters.Find(id);
  if (!index) return;
  const ParameterType actual = parameters.TypeOf(*index);
  // A type that does not fit is ignored: SetInteger leaves a Float alone. A trigger takes only
  // Bool, which is how SetTrigger and ResetTrigger reach it.
  if (type == (actual == ParameterType::Trigger ? ParameterType::Bool : actual)) parameters[*index] = value;
}

// Layers

int32_t Animator::GetLayerIndex(std::string_view name) const {
  const std::vector<AnimatorLayer>& layers = Player().Controller().Graph().Layers;
  const auto found = std::ranges::find(layers, name, &AnimatorLayer::Name);
  return found == layers.end() ? -1 : static_cast<int32_t>(found - layers.begin());
}

float Animator::GetLayerWeight(int32_t layer) const {
  const LayerPlayer* const player = Player().Layer(layer);
  return player ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
  if (LayerPlayer* const player = Player().Layer(layer)) player->SetWeight(weight);
}

bool Animator::IsInTransition(int32_t layer) const {
  const LayerPlayer* const player = Player().Layer(layer);
  return player && player->IsInTransition();
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int32_t layer) const {
  const LayerPlayer* const player = Player().Layer(layer);
  return player ? player->Current().Info() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextStateInfo(int32_t layer) const {
  // IsInTransition is false for a missing layer, so Layer() is not null here.
  return IsInTransition(layer) ? Player().Layer(layer)->Newest().Info() : AnimatorStateInfo();
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int32_t layer) const {
  const LayerPlayer* const player = Player().Layer(layer);
  return player ? player->TransitionInfo() : AnimatorTransitionInfo();
}

std::string_view Animator::GetCurrentStatePath(int32_t layer) const {
  const LayerPlayer* const player = Player().Layer(layer);
  return player ? player->Current().State().Path : std::string_view();
}

}  // namespace engine

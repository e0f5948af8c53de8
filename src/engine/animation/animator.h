#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/match_target.h"
#include "engine/animation/state_info.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class ControllerPlayer;
class PoseMixer;
struct RootStep;

/// Plays a controller, and whatever a timeline lays over it, on its object and those below it.
/// A name or a layer that the controller lacks does nothing and reads as 0.
class Animator : public Component {
 public:
  /// Later than timelines, which have the priority 0.
  static constexpr int Priority = 100;

  static void Describe(Fields<Animator>& fields);

  const std::shared_ptr<AnimatorController>& Controller() const { return Controller_; }
  /// Rebinds, even for the same controller. Null leaves the animator to timelines.
  void SetController(std::shared_ptr<AnimatorController> controller);
  /// Runs the behaviours' exits, resets states, parameters and layer weights, and looks the animated
  /// objects up again.
  void Rebind();

  // Parameters. A value that is set before the animators run acts in that frame.

  std::optional<ParameterType> TypeOfParameter(ParameterId id) const;
  float GetFloat(ParameterId id) const { return static_cast<float>(Get(id)); }
  int32_t GetInteger(ParameterId id) const;
  bool GetBool(ParameterId id) const { return Get(id) != 0; }
  void SetFloat(ParameterId id, float value) { Set(id, ParameterType::Float, value); }
  void SetInteger(ParameterId id, int32_t value) { Set(id, ParameterType::Int, value); }
  /// Also sets or resets a trigger.
  void SetBool(ParameterId id, bool value) { Set(id, ParameterType::Bool, value); }
  /// It stays set until a transition takes it.
  void SetTrigger(ParameterId id) { SetBool(id, true); }
  void ResetTrigger(ParameterId id) { SetBool(id, false); }

  // Layers

  /// -1 for an unknown name.
  int32_t GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int32_t layer) const;
  void SetLayerWeight(int32_t layer, float weight);
  bool IsInTransition(int32_t layer) const;
  /// During a transition, its source.
  AnimatorStateInfo GetCurrentStateInfo(int32_t layer) const;
  /// All zero outside a transition.
  AnimatorStateInfo GetNextStateInfo(int32_t layer) const;
  AnimatorTransitionInfo GetTransitionInfo(int32_t layer) const;
  /// "Layer.SubMachine.State", for logs and debug pages.
  std::string_view GetCurrentStatePath(int32_t layer) const;

  // Root motion

  bool ApplyRootMotion() const { return ApplyRootMotion_; }
  void SetApplyRootMotion(bool apply) { ApplyRootMotion_ = apply; }
  /// The object's world pose before this frame's step, plus the step's root motion and target match.
  Vector3 RootPosition() const { return Root_.Position; }
  Quaternion RootRotation() const { return Root_.Rotation; }
  /// While there is one the animator moves nothing itself. It ends every step, whether or not root motion
  /// is applied, and also at frame time 0.
  void SetRootMotionCallback(Callback<> callback) { RootMotionCallback_ = std::move(callback); }

  /// Ignored while a match runs or the layer is in a transition.
  void MatchTarget(const MatchRequest& request);
  bool IsMatchingTarget() const { return Match_.has_value(); }
  /// With `complete` the part is put on its target in the next step; otherwise it stays where it has got to.
  void InterruptMatchTarget(bool complete);

  /// Lays `clip` over the controller for the next step only; the controller's time runs on beneath it.
  /// The times are seconds into the clip, and its events and root motion between them take effect.
  /// The clips of one frame blend by their weights, and what these lack of 1 shows the controller.
  void Overlay(const std::shared_ptr<const AnimationClip>& clip, float previous_time, float time,
               float weight);

  /// Raised with the name of each clip event that a step passes.
  Signal<const std::string&> OnEvent;

 private:
  struct OverlaidClip {
    std::shared_ptr<const AnimationClip> Clip;
    double From, To;  ///< Normalised.
    float Weight;
  };

  void OnDisable() override;
  void OnDestroy() override { Restart(); }
  void OnAnimate() override;
  int AnimatePriority() const override { return Priority; }

  ControllerPlayer& Player() const;
  double Get(ParameterId id) const;
  void Set(ParameterId id, ParameterType type, double value);
  void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
  void Restart();
  void MixOverlays(PoseMixer& mixer, ControllerPlayer& player);
  void FindRoot(const RootStep& travel);
  void StepMatch(std::optional<TargetMatch>& match);
  void MoveRoot(bool was_matched);
  const Object& BodyPart(AvatarTarget part) const;

  std::shared_ptr<AnimatorController> Controller_;
  bool ApplyRootMotion_ = false;
  std::map<std::string, Ref<Object>> BodyParts_;  ///< By the name of an AvatarTarget.

  // Both are made on first use, and shared so that a step survives a callback that rebinds.
  mutable std::shared_ptr<ControllerPlayer> Player_;
  std::shared_ptr<PoseMixer> Mixer_;

  std::vector<OverlaidClip> Overlays_;
  int32_t OverlayFrame_ = 0;
  std::optional<TargetMatch> Match_;
  std::optional<TargetMatch> Completing_;  ///< Interrupted, with its last step still to make.
  Pose Root_;
  Callback<> RootMotionCallback_;
};

}  // namespace engine

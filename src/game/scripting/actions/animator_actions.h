// The actions that set or test the animator of the player, the partner or any object.
#pragma once

#include "engine/animation/animator.h"
#include "engine/fsm/fsm_action.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Writes one parameter; without an animator it quietly does nothing.
class AnimatorParameterAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AnimatorParameterAction>& fields);

 private:
  void Act() override;
  virtual void Write(engine::Animator& animator) = 0;

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  Ref<engine::Animator> Animator_;
};

class AdvancedSetAnimatorBool : public AnimatorParameterAction {
 public:
  static void Describe(engine::Fields<AdvancedSetAnimatorBool>& fields);

 private:
  void Write(engine::Animator& animator) override {
    animator.SetBool(ParamName_.Value(), ParamBool_.Value());
  }

  engine::FsmString ParamName_ = "";
  engine::FsmBool ParamBool_ = false;
};

class AdvancedSetAnimatorTrigger : public AnimatorParameterAction {
 public:
  static void Describe(engine::Fields<AdvancedSetAnimatorTrigger>& fields);

 private:
  void Write(engine::Animator& animator) override { animator.SetTrigger(Trigger_.Value()); }

  engine::FsmString Trigger_ = "";
};

/// Tests a layer's current state against a short name or a full path.
class AdvancedGetAnimatorCurrentStateInfoIsName : public engine::RepeatableAction {
 public:
  static void Describe(engine::Fields<AdvancedGetAnimatorCurrentStateInfoIsName>& fields);

 private:
  bool Prepare() override;
  void Act() override;

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  engine::FsmObject TargetAnimatorObject_;
  engine::FsmInt LayerIndex_;
  engine::FsmString CheckName_;
  engine::FsmBool IsMatching_;
  engine::FsmEvent NameMatchEvent_, NameDoNotMatchEvent_;

  Ref<engine::Animator> Animator_;
};

}  // namespace game

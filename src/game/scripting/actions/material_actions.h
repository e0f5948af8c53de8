/*
 * These actions write a shader value into a renderer's property block. The base class finds the
 * renderer in Prepare and opens the block in Act, and a derived class supplies only Write, which
 * puts its named value into that block. Name and value are read inside Write, so a repeated Act
 * picks up changes to the variables behind them.
 */
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/render/renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// Sets one shader value on one renderer, and leaves its material and its other values alone.
class MaterialValueAction : public engine::RepeatableAction {
 public:
  static void Describe(engine::Fields<MaterialValueAction>& fields) {
    fields.Add("Target", &MaterialValueAction::Target_);
    fields.Add("EveryFrame", &MaterialValueAction::EveryFrame_);
  }

 private:
  bool Prepare() override {
    // A Target with a value replaces the kept renderer, even by none if that object has no
    // Renderer, and then the warning follows. Only a Target without a value falls back on the
    // renderer found earlier.
    if (Target_.Value()) TargetRenderer_ = Target_.Find<engine::Renderer>();
    if (TargetRenderer_) return true;
    Log::Warning("{0},{1}：対象のオブジェクトにRendererが存在しませんでした。{2}", OwnerName(), StateName(),
                 Name());
    return false;
  }
  void Act() override {
    // The renderer can disappear after Prepare has found it, so a repeating action checks again
    // and ends itself.
    if (!TargetRenderer_) return Finish();
    Write(TargetRenderer_->EditPropertyBlock());
  }
  // Called from Act alone, with the block of a renderer that has just been checked.
  virtual void Write(engine::PropertyBlock& block) const = 0;

  engine::FsmObject Target_;
  Ref<engine::Renderer> TargetRenderer_;  // outlasts an entry at which Target is none
};

class AdvancedSetMaterialFloat : public MaterialValueAction {
 public:
  static void Describe(engine::Fields<AdvancedSetMaterialFloat>& fields) {
    // Brings in Target and EveryFrame, which would otherwise be missing from this action's data.
    fields.Inherit<MaterialValueAction>();
    fields.Add("NamedFloat", &AdvancedSetMaterialFloat::NamedFloat_);
    fields.Add("FloatValue", &AdvancedSetMaterialFloat::FloatValue_);
  }

 private:
  void Write(engine::PropertyBlock& block) const override {
    block.SetFloat(NamedFloat_.Value(), FloatValue_.Value());
  }

  engine::FsmString NamedFloat_ = "";
  engine::FsmFloat FloatValue_ = 0;
};

class AdvancedSetMaterialVector3 : public MaterialValueAction {
 public:
  static void Describe(engine::Fields<AdvancedSetMaterialVector3>& fields) {
    fields.Inherit<MaterialValueAction>();
    fields.Add("NamedVector3", &AdvancedSetMaterialVector3::NamedVector3_);
    fields.Add("Vector3Value", &AdvancedSetMaterialVector3::Vector3Value_);
  }

 private:
  void Write(engine::PropertyBlock& block) const override {
    block.SetVector(NamedVector3_.Value(), Vector3Value_.Value());
  }

  engine::FsmString NamedVector3_ = "";
  engine::FsmVector3 Vector3Value_ = Vector3();
};

}  // namespace game

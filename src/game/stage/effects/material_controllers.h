// Each of these gives renderers one shader value, in a property block that replaces theirs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/frame/prelude.h"

namespace game {

/// Cuts away whatever has less alpha than its threshold.
class AlphaThresholdController : public engine::Component {
 public:
  static void Describe(engine::Fields<AlphaThresholdController>& fields);

  float AlphaThreshold = 0;

 private:
  static constexpr engine::PropertyId AlphaThresholdPropID = "_ClipTreshold";

  void OnUpdate() override;

  std::vector<Ref<engine::MeshRenderer>> CachedMR_;
  engine::PropertyBlock MatPropBlock_;
};

/// Shows one of several pictures on a renderer.
class TextureChanger : public engine::Component {
 public:
  static void Describe(engine::Fields<TextureChanger>& fields);

  /// A number with no picture warns and changes nothing.
  void Change(int32_t pattern_no);

 private:
  void OnStart() override;

  Ref<engine::Renderer> Renderer_;
  std::string TexturePropertyName_;
  std::vector<std::shared_ptr<engine::Texture>> TexturePatterns_;
  std::optional<engine::PropertyBlock> MaterialPropertyBlock_;
  bool IsInitialized_ = false;
};

/// Tells the renderer beside it how many seconds it has been running.
class SetElapsedTimeToMaterialProperty : public engine::Component {
 public:
  static void Describe(engine::Fields<SetElapsedTimeToMaterialProperty>& fields);

 private:
  void OnCreate() override { TargetRenderer_ = Owner().GetComponent<engine::Renderer>(); }
  void OnUpdate() override;

  std::string MaterialPropertyName_;
  Ref<engine::Renderer> TargetRenderer_;
  engine::PropertyBlock MatPropBlock_;
  float ElapsedTime_ = 0;
};

}  // namespace game

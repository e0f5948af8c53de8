#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/roster.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClearMode { SolidColor, Skybox };
enum class DepthTextureMode { None, Depth };

/// Looks along its object's forward axis, and draws into its target texture or else for the player's eyes.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The first enabled camera that has no target texture, or null.
  static Camera* Main();

  /// Its own opening. The eyes bring theirs, which this should enclose.
  Lens GetLens() const;
  float NearPlane() const { return NearPlane_; }
  float FarPlane() const { return FarPlane_; }
  Frustum GetFrustum() const;
  /// Cameras draw into their textures in ascending depth, all before the main camera.
  float Depth() const { return Depth_; }
  void SetDepth(float depth) { Depth_ = depth; }
  LayerMask CullingMask() const { return CullingMask_; }

  ClearMode GetClearMode() const { return ClearMode_; }
  void SetClearMode(ClearMode mode) { ClearMode_ = mode; }
  Color BackgroundColor() const { return BackgroundColor_; }
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return TargetTexture_; }
  /// Only stored: no shader reads a depth texture.
  DepthTextureMode GetDepthTextureMode() const { return DepthTextureMode_; }
  void SetDepthTextureMode(DepthTextureMode mode) { DepthTextureMode_ = mode; }

  /// The names of the passes that last drew it, in their order.
  const std::vector<std::string_view>& Passes() const { return Passes_; }

 private:
  friend class Graphics;

  void OnEnable() override { Roster<Camera>::Join(*this); }
  void OnDisable() override { Roster<Camera>::Leave(*this); }

  float FieldOfView_ = 60;    // degrees from top to bottom
  float Aspect_ = 16.0f / 9;  // unless it has a target
  float NearPlane_ = 0.05f;
  float FarPlane_ = 100;
  float Depth_ = 0;
  LayerMask CullingMask_ = LayerMask::Everything();
  ClearMode ClearMode_ = ClearMode::SolidColor;
  Color BackgroundColor_ = Color::Black;
  std::shared_ptr<RenderTexture> TargetTexture_;
  DepthTextureMode DepthTextureMode_ = DepthTextureMode::None;
  std::vector<std::string_view> Passes_;
};

}  // namespace engine

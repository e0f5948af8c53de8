#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

/// How a light's shadow is laid down. The biases are in texels of the shadow map.
struct LightShadows {
  static void Describe(Fields<LightShadows>& fields);

  float Strength = 0.85f;
  float NearPlane = 0.2f;  ///< Metres from a point light within which nothing casts.
  float DepthBias = 1;
  float NormalBias = 1.6f;
};

/// A light; a directional or a spot one shines along its object's forward axis. Of those with `shadows` on,
/// one casts them for each camera: the first directional light, or else the first point light in view.
class Light : public Component {
 public:
  static void Describe(Fields<Light>& fields);

  LightType Type() const { return Type_; }
  Color GetColor() const { return Color_; }
  void SetColor(Color color) { Color_ = color; }
  float Intensity() const { return Intensity_; }
  void SetIntensity(float intensity) { Intensity_ = intensity; }
  /// Metres at which a point or a spot light has faded to nothing.
  float Range() const { return Range_; }
  /// Degrees from rim to rim.
  float SpotAngle() const { return SpotAngle_; }

  bool HasShadows() const { return HasShadows_; }
  const LightShadows& ShadowSettings() const { return ShadowSettings_; }
  /// Its channel, 0 to 3, in a baked shadow mask; -1 for none.
  int32_t OcclusionMaskChannel() const { return OcclusionMaskChannel_; }

 private:
  void OnEnable() override { Roster<Light>::Join(*this); }
  void OnDisable() override { Roster<Light>::Leave(*this); }

  LightType Type_ = LightType::Point;
  Color Color_{1, 0.89f, 0.76f, 1};
  float Intensity_ = 1;
  float Range_ = 10;
  float SpotAngle_ = 60;
  bool HasShadows_ = false;
  LightShadows ShadowSettings_;
  int32_t OcclusionMaskChannel_ = -1;
};

}  // namespace engine

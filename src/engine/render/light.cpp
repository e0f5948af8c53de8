/*
 * Ties the names used in content to the members of a light and its shadow settings, with ranges
 * for some of the numbers.
 */
#include "engine/render/light.h"

namespace engine {

void LightShadows::Describe(Fields<LightShadows>& fields) {
  fields.Add("strength", &LightShadows::Strength).Range(0, 1);
  fields.Add("nearPlane", &LightShadows::NearPlane);
  fields.Add("depthBias", &LightShadows::DepthBias);
  fields.Add("normalBias", &LightShadows::NormalBias);
}

void Light::Describe(Fields<Light>& fields) {
  fields.Add("type", &Light::Type_);
  fields.Add("color", &Light::Color_);
  fields.Add("intensity", &Light::Intensity_);
  fields.Add("range", &Light::Range_).Range(0.01f, 1000);
  // The angle runs from rim to rim, so 179 is 89.5 degrees either side of the axis, just short of
  // a flat half-space.
  fields.Add("spotAngle", &Light::SpotAngle_).Range(1, 179);
  fields.Add("shadows", &Light::HasShadows_);
  fields.Add("shadowSettings", &Light::ShadowSettings_);
  fields.Add("occlusionMaskChannel", &Light::OcclusionMaskChannel_).Range(-1, 3);
  fields.Handler("SetIntensity", &Light::SetIntensity);
}

}  // namespace engine

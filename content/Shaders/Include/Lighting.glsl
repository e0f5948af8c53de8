// Ambient light and the camera's lights. The main light comes first and is the only one with a shadow.

#include "Include/Shadows.glsl"

struct Shading {
  vec3 Diffuse;
  vec3 Specular;
};

const int MaxLights = 17;
uniform int _LightCount;
uniform vec4 _LightPositions[MaxLights];  // w = 0: the direction towards the light
uniform vec4 _LightColors[MaxLights];     // w: 1 / range squared
uniform vec4 _LightCones[MaxLights];      // dot(cone, (towards the light, 1)) is the share let through
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;

// Leans a little to one side, so that the faces of a box differ even in the shade.
vec3 Ambient(vec3 normal) {
  return mix(_AmbientGround, _AmbientSky, saturate(0.55 + dot(normal, vec3(0.14, 0.45, -0.06))));
}

void AddLight(inout Shading shading, int index, float shadow, vec3 world, vec3 normal, vec3 view, float gloss) {
  vec3 offset = _LightPositions[index].xyz - world * _LightPositions[index].w;
  float square = max(dot(offset, offset), 1e-6);
  vec3 direction = offset * inversesqrt(square);
  float reach = square * _LightColors[index].w;
  float window = saturate(1.0 - reach);
  float cone = saturate(dot(_LightCones[index], vec4(direction, 1.0)));
  float facing = saturate(dot(normal, direction));
  // The bent cosine lifts grazing light, which keeps walls and faces soft.
  facing *= 1.5 - 0.5 * facing;
  vec3 light = _LightColors[index].rgb * (shadow * facing * cone * window * window / (1.0 + 4.0 * reach));
  shading.Diffuse += light;
#ifdef GLOSSY
  float alignment = saturate(dot(normal, normalize(direction + view)));
  float sharpness = 8.0 + 200.0 * gloss * gloss;
  float highlight = alignment / (sharpness - sharpness * alignment + alignment);
  shading.Specular += light * (highlight * highlight * gloss);
#endif
}

Shading Shade(vec3 world, vec3 normal, vec3 view, float gloss) {
  Shading shading = Shading(Ambient(normal), vec3(0.0));
  AddLight(shading, 0, MainLightShadow(world, normal, _LightPositions[0].xyz), world, normal, view, gloss);
#ifdef _MORE_LIGHTS
  for (int i = 1; i < _LightCount; ++i) AddLight(shading, i, 1.0, world, normal, view, gloss);
#endif
  return shading;
}

// Rolls bright values off towards white instead of clipping them.
vec3 Shoulder(vec3 color) {
#ifdef _COLOR_GRADING_HDR_2D
  return color;
#else
  vec3 over = max(color - 0.6, 0.0);
  return color - over + over / (1.0 + 2.5 * over);
#endif
}

// The vertex stage of an ordinary surface, and the last steps of its fragment stage: mirror, fog, grading.
// In the mirror pass a surface is shaded where it really is, as seen by the reflected eye.

#include "Include/Common.glsl"

VARYING vec3 v_World;
VARYING vec3 v_Normal;
VARYING vec2 v_Uv;
VARYING vec4 v_Color;
flat VARYING float v_Glow;

#ifdef IN_MIRROR
uniform vec3 _MirrorPosition;
uniform vec3 _MirrorVector;

float HeightOverMirror(vec3 world) { return dot(world - _MirrorPosition, _MirrorVector); }
vec3 Reflected(vec3 world) { return world - 2.0 * HeightOverMirror(world) * _MirrorVector; }
#else
vec3 Reflected(vec3 world) { return world; }
#endif

#ifdef VERTEX
uniform vec4 _UvTransform;  // scale, then offset

void PlaceVertex() {
  v_World = WorldPosition();
  v_Normal = WorldNormal();
  v_Uv = a_Uv;
#ifdef HAS_UvTransform
  v_Uv = a_Uv * _UvTransform.xy + _UvTransform.zw;
#endif
  v_Color = a_Color * a_Tint;
  v_Glow = a_Glow;
  gl_Position = _ViewProjection * vec4(Reflected(v_World), 1.0);
}
#else
uniform vec3 _FogColor;
uniform vec3 _FogRange;     // start, 1 / (end - start), density
uniform vec4 _SpotFogProp;  // the middle of the clearing, and the fog's strength
uniform sampler2D _GradingLut;

vec3 ToEye() { return Reflected(_CameraPosition) - v_World; }

float FogAmount() {
  float clear = 1.0;
#if defined(_FOG_LINEAR)
  clear = 1.0 - saturate((length(ToEye()) - _FogRange.x) * _FogRange.y);
#elif defined(_FOG_EXP)
  clear = exp(-length(ToEye()) * _FogRange.z);
#elif defined(_FOG_EXP2)
  clear = exp(-dot(ToEye(), ToEye()) * _FogRange.z * _FogRange.z);
#endif
#ifdef _SPOT_FOG_ON
  const float clearing = 2.0, wall = 7.0;  // metres
  clear *= 1.0 - saturate(_SpotFogProp.w * smoothstep(clearing, wall, distance(v_World, _SpotFogProp.xyz)));
#endif
  return 1.0 - clear;
}

// The look-up is a strip of square slices along blue; it spans 0..4 on a square-root scale.
vec3 Graded(vec3 color) {
#ifdef _COLOR_GRADING_HDR_2D
  const float size = 32.0;
  vec3 cell = sqrt(saturate(color * 0.25)) * (size - 1.0);
  float slice = min(floor(cell.b), size - 2.0);
  vec2 uv = (cell.rg + 0.5 + vec2(slice * size, 0.0)) / vec2(size * size, size);
  color = mix(textureLod(_GradingLut, uv, 0.0).rgb, textureLod(_GradingLut, uv + vec2(1.0 / size, 0.0), 0.0).rgb,
              cell.b - slice);
#endif
  return color;
}

void Finish(vec3 color, float alpha) {
#ifdef IN_MIRROR
  if (HeightOverMirror(v_World) < 0.001) discard;
#endif
#if defined(ADDITIVE)
  o_Color = vec4(color, alpha * (1.0 - FogAmount()));
#elif defined(OVERLAY)
  o_Color = vec4(color, alpha);
#else
  o_Color = vec4(Graded(mix(color, _FogColor, FogAmount())), alpha);
#endif
}
#endif

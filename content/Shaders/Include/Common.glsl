// What every shader is given. A source file holds both stages: VERTEX or FRAGMENT is defined.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform float _Time;  // seconds of game time

#ifdef VERTEX
#define VARYING out
invariant gl_Position;

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
// Per instance: the rows of the object-to-world matrix, the renderer's colour times _Color, and its glow.
layout(location = 4) in vec4 a_WorldX;
layout(location = 5) in vec4 a_WorldY;
layout(location = 6) in vec4 a_WorldZ;
layout(location = 7) in vec4 a_Tint;
layout(location = 8) in float a_Glow;

vec3 ToWorld(vec4 local) { return vec3(dot(a_WorldX, local), dot(a_WorldY, local), dot(a_WorldZ, local)); }

vec3 WorldPosition() { return ToWorld(vec4(a_Position, 1.0)); }

// The cofactor matrix keeps normals upright under uneven scale.
vec3 WorldNormal() {
  vec3 x = cross(a_WorldY.xyz, a_WorldZ.xyz);
  vec3 y = cross(a_WorldZ.xyz, a_WorldX.xyz);
  vec3 z = cross(a_WorldX.xyz, a_WorldY.xyz);
  vec3 normal = vec3(dot(x, a_Normal), dot(y, a_Normal), dot(z, a_Normal)) * sign(dot(a_WorldX.xyz, x));
  return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}
#else
#define VARYING in
layout(location = 0) out vec4 o_Color;
#endif

#define saturate(x) clamp(x, 0.0, 1.0)

float Hash(vec3 cell) {
  cell = fract(cell * 0.1031);
  cell += dot(cell, cell.zyx + 31.32);
  return fract((cell.x + cell.y) * cell.z);
}

// Smooth, cheap and irregular enough for a burning edge or a cloud; 0..1.
float Ripple(vec3 p) {
  vec3 wave = sin(p + 1.7 * sin(p.yzx * 1.31 + 2.0));
  return 0.5 + (wave.x + wave.y + wave.z) / 6.0;
}

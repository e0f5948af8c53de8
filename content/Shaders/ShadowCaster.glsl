// Depth as a light sees it.

#include "Include/Common.glsl"

VARYING vec3 v_World;
VARYING vec2 v_Uv;
VARYING float v_Alpha;

#ifdef VERTEX
uniform vec4 _LightDirection;  // towards a directional light; w = 1 marks a point light, which is the camera
uniform vec2 _ShadowBias;

void main() {
  v_World = WorldPosition();
  v_Uv = a_Uv;
  v_Alpha = a_Color.a * a_Tint.a;
  vec3 away = _LightDirection.w > 0.5 ? v_World - _CameraPosition : -_LightDirection.xyz;
  gl_Position = _ViewProjection * vec4(v_World + away * _ShadowBias.x, 1.0);
}
#else
#include "Include/Cutaway.glsl"

uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
  ClipBelowThreshold(v_Alpha * texture(_MainTex, v_Uv).a);
#else
  ClipBelowThreshold(v_Alpha);
#endif
  BurnAway(v_World);
}
#endif

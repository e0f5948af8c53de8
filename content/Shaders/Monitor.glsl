// A monitor's picture: bent like a tube's, with scan lines, and blended with static.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform sampler2D _MainTex;
uniform float _DistortionMode;       // 0 a clean flat picture, 1 a worn tube
uniform float _MainTexBlend;         // 1 the picture, 0 static
uniform float _MainTexBlend_Bright;  // scales the result

void main() {
  vec2 centred = v_Uv * 2.0 - 1.0;
  float rim = dot(centred, centred) * _DistortionMode;
  vec2 uv = 0.5 + 0.5 * centred * (1.0 + 0.03 * (rim - 2.0 * _DistortionMode));
  vec3 picture = vec3(0.0);
#ifdef HAS_MainTex
  picture = texture(_MainTex, uv).rgb;
#endif
  const float rows = 120.0;
  float grain = Hash(vec3(floor(uv * vec2(160.0, rows)), floor(fract(_Time) * 24.0)));
  float lines = (0.5 + 0.5 * sin(uv.y * rows * 6.2832)) * saturate(1.0 - 2.0 * fwidth(uv.y) * rows);
  float wear = (1.0 - 0.18 * lines * _DistortionMode) * (1.0 - 0.12 * rim * rim);
  Finish(mix(vec3(grain), picture, _MainTexBlend) * _MainTexBlend_Bright * wear * v_Color.rgb, 1.0);
}
#endif

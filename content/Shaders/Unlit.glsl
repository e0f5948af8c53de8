// A colour or a picture as it is, whatever the lights.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
#include "Include/Cutaway.glsl"

uniform sampler2D _MainTex;
uniform float _alpha;

void main() {
  vec4 color = v_Color;
#ifdef HAS_MainTex
  color *= texture(_MainTex, v_Uv);
#endif
  float radius = length(v_Uv * 2.0 - 1.0);
#if defined(_SOFT_DOT)
  color.a *= 1.0 - smoothstep(0.0, 1.0, radius);
#elif defined(_RING)
  color.a *= 1.0 - smoothstep(0.1, 0.2, min(abs(radius - 0.75), radius - 0.1));
#elif defined(_SOFT_EDGES)
  color.a *= 1.0 - smoothstep(0.1, 0.5, abs(v_Uv.y - 0.5));
#endif
#ifdef HAS_alpha
  color.a *= _alpha;
#endif
  ClipBelowThreshold(color.a);
  Finish(color.rgb * (1.0 + v_Glow) + BurnAway(v_World), color.a);
}
#endif

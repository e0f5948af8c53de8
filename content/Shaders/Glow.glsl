// The glow on a mirror or a prism that a beam strikes; the more squarely it strikes, the brighter.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform float _Alpha;
uniform vec3 _IncidentLightVector;

void main() {
  float fall = 1.0 - smoothstep(0.0, 1.0, length(v_Uv * 2.0 - 1.0));
  float strength = _Alpha;
#ifdef HAS_IncidentLightVector
  strength *= 0.5 + 0.5 * saturate(abs(dot(normalize(v_Normal), _IncidentLightVector)));
#endif
  Finish(v_Color.rgb + fall * fall * 0.5, v_Color.a * strength * fall);
}
#endif

// The ball of darkness that swallows something as it burns away.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform float _VisibleRange;
uniform vec3 _BurningColor, _SphereColor;

void main() {
  float rim = 1.0 - abs(dot(normalize(v_Normal), normalize(ToEye())));
  float flame = rim * rim * 2.0 * Ripple(v_World * 8.0 - vec3(0.0, 3.0 * _Time, 0.0));
  Finish(mix(_SphereColor, _BurningColor, saturate(flame)), _VisibleRange * (1.0 - smoothstep(0.7, 1.0, rim)));
}
#endif

// The motes in a beam of light. They fade towards its rim, and none shows behind the surface it starts on.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform vec4 _CustomData1;  // x and y of the beam's direction, then of the normal at its start
uniform vec4 _CustomData2;  // the start; w's sign is that of the direction's z, |w| > 1 a normal with z >= 0
uniform float _Radius;

vec3 Unpack(vec2 xy, float side) { return vec3(xy, side * sqrt(saturate(1.0 - dot(xy, xy)))); }

void main() {
  vec3 direction = Unpack(_CustomData1.xy, sign(_CustomData2.w));
  vec3 normal = Unpack(_CustomData1.zw, sign(abs(_CustomData2.w) - 1.0));
  vec3 offset = v_World - _CustomData2.xyz;
  float along = dot(offset, direction);
  float inside = 1.0 - smoothstep(0.6, 1.0, length(offset - direction * along) / _Radius);
  float in_front = step(0.0, dot(offset, normal) * dot(direction, normal));
  float mote = 1.0 - smoothstep(0.0, 1.0, length(v_Uv * 2.0 - 1.0));
  Finish(v_Color.rgb, v_Color.a * mote * inside * in_front);
}
#endif

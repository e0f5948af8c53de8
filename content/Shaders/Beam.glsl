// A beam of light: a tube along its local y axis whose ends are cut to lie flat on the surfaces they touch.

#include "Include/Surface.glsl"

VARYING float v_Along;  // metres from the start

#ifdef VERTEX
uniform vec3 _StartPointVector, _EndPointVector;
uniform float _Scale;  // the beam's length

void main() {
  PlaceVertex();
  vec3 axis = normalize(ToWorld(vec4(0.0, 1.0, 0.0, 0.0)) + 1e-9);
  vec3 outwards = ToWorld(vec4(a_Position.x, 0.0, a_Position.z, 0.0));
  bool at_end = a_Position.y > 0.25;
  vec3 surface = at_end ? _EndPointVector : _StartPointVector;
  float slope = dot(axis, surface);
  if (abs(slope) > 0.2) v_World -= axis * dot(outwards, surface) / slope;
  v_Along = at_end ? _Scale : 0.0;
  gl_Position = _ViewProjection * vec4(Reflected(v_World), 1.0);
}
#else
uniform float _Alpha;

void main() {
  float core = abs(dot(normalize(v_Normal), normalize(ToEye())));
  float shimmer = 0.9 + 0.1 * sin(v_Along * 9.0 - _Time * 5.0);
  Finish(v_Color.rgb * 1.2 + 0.25 * pow(core, 24.0), v_Color.a * _Alpha * core * core * shimmer);
}
#endif

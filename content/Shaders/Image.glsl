// A colour or a picture in a rectangle with round corners. The mesh's normal holds its half size and their radius.

#include "Include/Surface.glsl"

flat VARYING vec3 v_Shape;

#ifdef VERTEX
void main() {
  PlaceVertex();
  v_Shape = a_Normal;
}
#else
uniform sampler2D _MainTex;
uniform float _GroupAlpha;

void main() {
  vec4 color = v_Color;
#ifdef HAS_MainTex
  color *= texture(_MainTex, v_Uv);
#endif
  vec2 point = (v_Uv * 2.0 - 1.0) * v_Shape.xy;
  vec2 corner = abs(point) - v_Shape.xy + v_Shape.z;
  float inside = v_Shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  vec2 pixel = fwidth(point);
  color.a *= _GroupAlpha * saturate(inside / max(0.5 * (pixel.x + pixel.y), 1e-6));
  if (color.a < 0.004) discard;  // what cannot be seen must hide nothing
  Finish(color.rgb * (1.0 + v_Glow), color.a);
}
#endif

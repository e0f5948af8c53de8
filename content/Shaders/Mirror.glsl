// The glass of a mirror. With OPEN it is pushed to the far plane, to make room for the reflected objects.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() {
  PlaceVertex();
#ifdef OPEN
  gl_Position.z = gl_Position.w * 0.999999;
#endif
}
#else
void main() { Finish(v_Color.rgb, 1.0); }
#endif

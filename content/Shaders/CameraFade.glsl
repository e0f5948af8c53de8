// The screen fade and the vignette. With both on, the colour comes out premultiplied.

#include "Include/Common.glsl"

VARYING vec3 v_Ray;

#ifdef VERTEX
uniform mat4 _ClipToView;

void main() {
  gl_Position = vec4(a_Position.xy, 0.0, 1.0);
  v_Ray = (_ClipToView * gl_Position).xyz;
}
#else
uniform vec4 _ScreenFadeColor;
uniform vec4 _VignetteFadeColor;
uniform vec3 _VignetteProp;  // range, 1 / range, power

// Measured by the angle from straight ahead, so that both eyes see the same ring.
float Vignette() {
  float outwards = saturate(length(normalize(v_Ray).xy) / 0.75);
  float depth = saturate((outwards - 1.0 + _VignetteProp.x) * _VignetteProp.y);
  return _VignetteFadeColor.a * (1.0 - pow(1.0 - smoothstep(0.0, 1.0, depth), _VignetteProp.z));
}

void main() {
#if defined(_QV_SCREEN_FADE) && defined(_QV_VIGNETTE_FADE)
  o_Color = mix(vec4(_VignetteFadeColor.rgb, 1.0) * Vignette(), vec4(_ScreenFadeColor.rgb, 1.0), _ScreenFadeColor.a);
#elif defined(_QV_VIGNETTE_FADE)
  o_Color = vec4(_VignetteFadeColor.rgb, Vignette());
#else
  o_Color = _ScreenFadeColor;
#endif
}
#endif

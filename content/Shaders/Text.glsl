// Letters from an atlas of signed distances, in which 0.5 is the outline.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform sampler2D _Glyphs;
uniform float _GroupAlpha;

const float texels_per_unit = 12.0;  // the distances that 0..1 spans

float Coverage(vec2 uv, float sharpness) {
  return saturate((textureLod(_Glyphs, uv, 0.0).r - 0.5) * sharpness + 0.5);
}

void main() {
  vec2 right = dFdx(v_Uv), up = dFdy(v_Uv);
  float texels_per_pixel = 0.5 * (length(right) + length(up)) * float(textureSize(_Glyphs, 0).x);
  float sharpness = 2.0 * texels_per_unit / clamp(texels_per_pixel, 1e-3, texels_per_unit);

  // Four samples a pixel keep the thin strokes of distant letters.
  vec2 a = 0.125 * right + 0.375 * up, b = 0.375 * right - 0.125 * up;
  float coverage = 0.25 * (Coverage(v_Uv + a, sharpness) + Coverage(v_Uv - a, sharpness) +
                           Coverage(v_Uv + b, sharpness) + Coverage(v_Uv - b, sharpness));
  // Blending in linear light would embolden pale letters and starve dark ones.
  float pale = sqrt(saturate(v_Color.g));
  coverage = mix(1.0 - pow(1.0 - coverage, 1.6), pow(coverage, 1.3), pale);
  Finish(v_Color.rgb * (1.0 + v_Glow), v_Color.a * _GroupAlpha * coverage);
}
#endif

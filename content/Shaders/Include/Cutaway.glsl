// The two ways in which part of a surface goes missing. Its shadow follows suit.

uniform float _ClipTreshold;
uniform float _VisibleRange;  // 1 whole, 0 burnt away
uniform vec3 _BurningColor;

void ClipBelowThreshold(float alpha) {
#ifdef HAS_ClipTreshold
  if (alpha < _ClipTreshold) discard;
#endif
}

// Returns the glow of the burning edge.
vec3 BurnAway(vec3 world) {
#ifdef HAS_VisibleRange
  const float edge = 0.08;
  float left = _VisibleRange * (1.0 + edge) - mix(Ripple(world * 9.0), Ripple(world * 37.0), 0.3);
  if (left <= 0.0) discard;
  return _BurningColor * 2.0 * saturate(1.0 - left / edge);
#else
  return vec3(0.0);
#endif
}

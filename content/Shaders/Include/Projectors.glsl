// The spots that light beams throw on the surface where they end.

#ifdef HAS_ProjectorCount
const int ProjectorSlots = 29;
uniform mat4 _ProjectorMatrices[ProjectorSlots];
uniform vec4 _ProjectorDirections[ProjectorSlots];
uniform vec4 _ProjectorStartVectors[ProjectorSlots];
uniform vec4 _ProjectorColors[ProjectorSlots];
uniform float _ProjectorIndices[ProjectorSlots];
uniform float _ProjectorCount;

// A spot also dims what it falls on, or its colour would be lost on a bright surface.
vec3 WithSpots(vec3 color, vec3 world, vec3 normal) {
  vec4 light = vec4(0.0);
  for (int i = 0; i < int(_ProjectorCount); ++i) {
    int slot = int(_ProjectorIndices[i]);
    vec3 place = (_ProjectorMatrices[slot] * vec4(world, 1.0)).xyz;
    float radius = length(place.xy);
    float spot = 1.0 - smoothstep(0.12, 0.2, radius) + 0.3 * (1.0 - smoothstep(0.0, 0.7, radius));
    // Only the faces that are turned towards the beam, as the one that it hit is, catch the spot.
    float facing = step(0.0, dot(normal, _ProjectorDirections[slot].xyz)) *
                   step(0.0, dot(normal, _ProjectorStartVectors[slot].xyz) + 0.01);
    vec4 tint = _ProjectorColors[slot];
    light += vec4(tint.rgb, 0.75) * (tint.a * spot * facing * step(abs(place.z), 1.0));
  }
  return color * (1.0 - saturate(light.a)) + light.rgb;
}
#else
vec3 WithSpots(vec3 color, vec3 world, vec3 normal) { return color; }
#endif

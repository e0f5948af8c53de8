// The spots that light beams throw on the surface where they end.

#ifdef HAS_ProjectorCount
const int ProjectorSlots = 29;
uniform mat4 _ProjectorMatrices[ProjectorSlots];
uniform vec4 _ProjectorDirections[ProjectorSlots];
uniform vec4 _ProjectorStartVectors[ProjectorSlots];
uniform vec4 _ProjectorColors[ProjectorSlots];
uniform float _ProjectorIndices[ProjectorSlots];
uniform float _ProjectorCount;

vec3 ProjectedLight(vec3 world, vec3 normal) {
  vec3 light = vec3(0.0);
  for (int i = 0; i < int(_ProjectorCount); ++i) {
    int slot = int(_ProjectorIndices[i]);
    vec3 place = (_ProjectorMatrices[slot] * vec4(world, 1.0)).xyz;
    float radius = length(place.xy);
    float spot = 1.0 - smoothstep(0.12, 0.2, radius) + 0.3 * (1.0 - smoothstep(0.0, 0.7, radius));
    // Only the faces that are turned towards the beam, as the one that it hit is, catch the spot.
    float facing = step(0.0, dot(normal, _ProjectorDirections[slot].xyz)) *
                   step(0.0, dot(normal, _ProjectorStartVectors[slot].xyz) + 0.01);
    light += _ProjectorColors[slot].rgb * (_ProjectorColors[slot].a * spot * facing * step(abs(place.z), 1.0));
  }
  return light;
}
#else
vec3 ProjectedLight(vec3 world, vec3 normal) { return vec3(0.0); }
#endif

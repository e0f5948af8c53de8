// How much of the main light reaches a point, 0..1.

#if (defined(_MAIN_LIGHT_DIRECTIONAL) || defined(_MAIN_LIGHT_POINT)) && !defined(_REALTIME_SHADOW_OFF)
uniform highp sampler2DShadow _MainLightShadowmapTexture;
uniform vec2 _ShadowBias;  // along the light, along the normal; for a point light per metre of distance

float Lit(vec3 place) { return texture(_MainLightShadowmapTexture, place); }

float Filtered(vec3 place, vec3 a, vec3 b, vec3 c, vec3 d) {
#ifdef _REALTIME_SHADOW_HARD
  return step(0.5, Lit(place));
#else
  return 0.25 * (Lit(place + a) + Lit(place + b) + Lit(place + c) + Lit(place + d));
#endif
}

#ifdef _MAIN_LIGHT_DIRECTIONAL
uniform mat4 _MainLightWorldToShadow;
uniform vec4 _MainLightShadowData;  // strength, the size of a texel

float MainLightShadow(vec3 world, vec3 normal, vec3 from_light) {
  vec3 place = (_MainLightWorldToShadow * vec4(world + normal * _ShadowBias.y, 1.0)).xyz;
  vec3 reach = vec3(0.7, -0.7, 0.0) * _MainLightShadowData.y;
  float lit = Filtered(place, reach.xxz, reach.xyz, reach.yxz, reach.yyz);
  vec3 from_middle = abs(place - 0.5);
  float inside = saturate((0.5 - max(from_middle.x, max(from_middle.y, from_middle.z))) * 20.0);
  return mix(1.0, lit, _MainLightShadowData.x * inside);
}
#else
uniform mat4 _MainPointLightWorldToShadow[6];
uniform vec4 _MainPointLightShadowData;
uniform vec3 _PointLightShadowOffset0, _PointLightShadowOffset1, _PointLightShadowOffset2, _PointLightShadowOffset3;

// Chosen by branches: indexing the array per pixel is very slow in a software driver.
mat4 FaceOf(vec3 direction) {
  vec3 size = abs(direction);
  if (size.x >= size.y && size.x >= size.z) {
    return direction.x > 0.0 ? _MainPointLightWorldToShadow[0] : _MainPointLightWorldToShadow[1];
  }
  if (size.y >= size.z) return direction.y > 0.0 ? _MainPointLightWorldToShadow[2] : _MainPointLightWorldToShadow[3];
  return direction.z > 0.0 ? _MainPointLightWorldToShadow[4] : _MainPointLightWorldToShadow[5];
}

float MainLightShadow(vec3 world, vec3 normal, vec3 from_light) {
  vec3 lift = normal * _ShadowBias.y * length(from_light);
  vec4 place = FaceOf(from_light + lift) * vec4(world + lift, 1.0);
  float lit = Filtered(place.xyz / place.w, _PointLightShadowOffset0, _PointLightShadowOffset1,
                       _PointLightShadowOffset2, _PointLightShadowOffset3);
  return mix(1.0, lit, _MainPointLightShadowData.x);
}
#endif
#else
float MainLightShadow(vec3 world, vec3 normal, vec3 from_light) { return 1.0; }
#endif

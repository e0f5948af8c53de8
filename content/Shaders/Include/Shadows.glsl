// How much of the main light reaches a point, 0..1.

#if (defined(_MAIN_LIGHT_DIRECTIONAL) || defined(_MAIN_LIGHT_POINT)) && !defined(_REALTIME_SHADOW_OFF)
uniform highp sampler2DShadow _MainLightShadowmapTexture;
uniform vec2 _ShadowBias;  // along the light, along the normal; for a point light per metre of distance

float Lit(vec3 place, vec2 offset) { return textureLod(_MainLightShadowmapTexture, place + vec3(offset, 0.0), 0.0); }

float Filtered(vec3 place, vec2 a, vec2 b, vec2 c, vec2 d) {
#ifdef _REALTIME_SHADOW_HARD
  return step(0.5, Lit(place, vec2(0.0)));
#else
  return 0.25 * (Lit(place, a) + Lit(place, b) + Lit(place, c) + Lit(place, d));
#endif
}

#ifdef _MAIN_LIGHT_DIRECTIONAL
uniform mat4 _MainLightWorldToShadow;
uniform vec4 _MainLightShadowData;  // strength, the size of a texel

float MainLightShadow(vec3 world, vec3 normal, vec3 light) {
  vec3 place = (_MainLightWorldToShadow * vec4(world + normal * _ShadowBias.y, 1.0)).xyz;
  vec2 reach = vec2(0.7, -0.7) * _MainLightShadowData.y;
  float lit = Filtered(place, reach.xx, reach.xy, reach.yx, reach.yy);
  vec3 from_middle = abs(place - 0.5);
  float inside = saturate((0.5 - max(from_middle.x, max(from_middle.y, from_middle.z))) * 20.0);
  return mix(1.0, lit, _MainLightShadowData.x * inside);
}
#else
uniform mat4 _MainPointLightWorldToShadow[6];
uniform vec4 _MainPointLightShadowData;
uniform vec2 _PointLightShadowOffset0, _PointLightShadowOffset1, _PointLightShadowOffset2, _PointLightShadowOffset3;

// The faces differ only by a quarter turn and by their tile in the 4 x 4 grid, so each is turned onto +z and only
// that face's matrix is read: in a software driver every number read from a uniform is paid for in every pixel.
vec3 PlaceOnFace(vec3 light, vec3 ray) {
  vec3 size = abs(ray), back = step(ray, vec3(0.0)), side = 1.0 - 2.0 * back;
  bool on_x = size.x >= max(size.y, size.z), on_y = size.y >= size.z;
  vec2 across = on_x ? vec2(-side.x * ray.z, ray.y) : on_y ? vec2(ray.x, -side.y * ray.z) : vec2(side.z * ray.x, ray.y);
  vec2 tile = on_x ? vec2(3.0, back.x) : on_y ? vec2(3.0 - 3.0 * back.y, 2.0 + back.y) : vec2(1.0 + back.z, 3.0);
  float nearness = 1.0 / max(size.x, max(size.y, size.z));
  mat4 face = _MainPointLightWorldToShadow[4];
  return vec3((tile + 0.5) * 0.25 + across * vec2(face[0].x, face[1].y) * nearness,
              face[2].z + (face[2].z * light.z + face[3].z) * nearness);
}

float MainLightShadow(vec3 world, vec3 normal, vec3 light) {
  vec3 ray = world - light;
  vec3 place = PlaceOnFace(light, ray + normal * _ShadowBias.y * length(ray));
  float lit = Filtered(place, _PointLightShadowOffset0, _PointLightShadowOffset1, _PointLightShadowOffset2,
                       _PointLightShadowOffset3);
  return mix(1.0, lit, _MainPointLightShadowData.x);
}
#endif
#else
float MainLightShadow(vec3 world, vec3 normal, vec3 light) { return 1.0; }
#endif

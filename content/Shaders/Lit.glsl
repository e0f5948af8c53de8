// The lit surface. Each extra costs nothing until a material or a property block gives its value.

#include "Include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
#if defined(HAS_Smoothness) || defined(HAS_MetallicGlossMap)
#define GLOSSY
#endif
#include "Include/Cutaway.glsl"
#include "Include/Lighting.glsl"
#include "Include/Projectors.glsl"

uniform sampler2D _MainTex, _EmissionMap, _BumpMap, _MetallicGlossMap;
uniform vec3 _EmissionColor;
uniform float _Smoothness;
uniform float _WorldTiling;  // repeats of the texture per metre
uniform vec3 _Boards;        // length and width in metres, and how far each row is shifted

// Metres along the wall and down it, or across the floor.
vec2 AlongSurface(vec3 normal) {
  vec3 size = abs(normal);
  if (size.y >= size.x && size.y >= size.z) return vec2(v_World.x, -v_World.z);
  return vec2(size.x > size.z ? v_World.z : v_World.x, -v_World.y);
}

// Planks, tiles or bricks: each a tone of its own, with seams that fade before they would flicker.
float BoardTone(vec2 metres) {
  vec2 pixel = fwidth(metres) + 1e-5;
  vec2 place = metres / _Boards.xy + 0.013;
  place.x += floor(place.y) * _Boards.z;
  vec2 to_seam = (0.5 - abs(fract(place) - 0.5)) * _Boards.xy;
  vec2 seam = saturate(1.0 - to_seam / (0.004 + pixel)) * saturate(0.008 / pixel);
  return (0.86 + 0.24 * Hash(vec3(floor(place), 7.0) + 64.0)) * (1.0 - 0.55 * max(seam.x, seam.y));
}

vec3 Bumped(vec3 normal, vec2 uv) {
  // Pictures are read as colours, so the stored numbers have to be recovered.
  vec2 slope = pow(texture(_BumpMap, uv).xy, vec2(1.0 / 2.2)) * 2.0 - 1.0;
  vec3 across = cross(dFdy(v_World), normal), along = cross(normal, dFdx(v_World));
  vec2 dx = dFdx(uv), dy = dFdy(uv);
  vec3 u = across * dx.x + along * dy.x, v = across * dx.y + along * dy.y;
  float scale = sign(dot(dFdx(v_World), across)) * inversesqrt(max(max(dot(u, u), dot(v, v)), 1e-30));
  return normalize(normal + (u * slope.x - v * slope.y) * scale);
}

void main() {
  vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
  vec2 uv = v_Uv;
  vec4 albedo = v_Color;
  float gloss = _Smoothness;
#ifdef HAS_WorldTiling
  uv = AlongSurface(normal) * _WorldTiling;
#endif
#ifdef HAS_MainTex
  albedo *= texture(_MainTex, uv);
#endif
#ifdef HAS_Boards
  albedo.rgb *= BoardTone(AlongSurface(normal));
#endif
#ifdef HAS_BumpMap
  normal = Bumped(normal, uv);
#endif
#ifdef HAS_MetallicGlossMap
  vec4 metal = texture(_MetallicGlossMap, uv);
  gloss = metal.r * metal.a;
#endif
  vec3 emission = _EmissionColor;
#ifdef HAS_EmissionMap
  emission *= texture(_EmissionMap, uv).rgb;
#endif
  ClipBelowThreshold(albedo.a);
  emission += BurnAway(v_World);

  Shading shading = Shade(v_World, normal, normalize(ToEye()), gloss);
  vec3 color = albedo.rgb * (shading.Diffuse + v_Glow) + shading.Specular + emission;
  Finish(Shoulder(WithSpots(color, v_World, normal)), albedo.a);
}
#endif

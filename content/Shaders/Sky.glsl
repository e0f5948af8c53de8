// A gradient with a sun and slow clouds, or a panorama, behind everything else.

#include "Include/Surface.glsl"

#ifdef VERTEX
uniform mat4 _ClipToView;
uniform mat4 _ViewToWorld;

void main() {
  gl_Position = vec4(a_Position.xy, 1.0, 1.0);
  v_Normal = mat3(_ViewToWorld) * (_ClipToView * vec4(a_Position.xy, 0.0, 1.0)).xyz;
}
#else
uniform vec3 _ZenithColor, _HorizonColor, _GroundColor, _SunColor, _SunDirection;
uniform vec4 _CloudColor;
uniform sampler2D _MainTex;

vec3 PaintedSky(vec3 ray) {
  float low = 1.0 - saturate(ray.y);
  vec3 color = mix(_ZenithColor, _HorizonColor, low * low * low);
  float sun = saturate(dot(ray, normalize(_SunDirection)));
  color += _SunColor * (smoothstep(0.9988, 0.9993, sun) + 0.3 * pow(sun, 40.0));
  vec3 aloft = vec3(ray.xz / (abs(ray.y) + 0.25), 0.0) * 2.2 + vec3(0.02, 0.0, 0.01) * _Time;
  float cloud = smoothstep(0.52, 0.75, mix(Ripple(aloft), Ripple(aloft * 3.3), 0.3)) * saturate(ray.y * 6.0);
  color = mix(color, _CloudColor.rgb, cloud * _CloudColor.a);
  return mix(color, _GroundColor, saturate(-ray.y * 8.0));
}

void main() {
  vec3 ray = normalize(v_Normal);
#ifdef HAS_MainTex
  const float pi = 3.14159265;
  vec3 color = textureLod(_MainTex, vec2(0.5 + atan(ray.x, ray.z) / (2.0 * pi), acos(ray.y) / pi), 0.0).rgb;
#else
  vec3 color = PaintedSky(ray);
#endif
  o_Color = vec4(Graded(color), 1.0);
}
#endif

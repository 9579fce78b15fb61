#include "window/SceneShaders.h"

namespace fb {

// The colour leaves the corners already lit (by the sky and the sun apart under SHADOWS, so a
// pixel only takes the sun's part out where the map says it is shadowed), with its glow, and
// the bare colour for the lamps' light, which a pixel works out: every
// value a pixel interpolates costs a software rasteriser, so there are few. TEXTURED adds the
// texture's coordinates.
const char* const SceneShaders::kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aLit;
uniform mat4 uViewProjection;
uniform mat4 uLight;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
uniform vec4 uBase;
uniform vec3 uEmissive;
uniform float uShadowBias;
out vec4 vBase;
out vec3 vAlbedo;
out vec3 vAway;
flat out float vTop;
#ifdef SHADOWS
out vec3 vSun;
out vec3 vShadow;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aModel) * aNormal);
  vec4 albedo = aColor * uBase * aTint;
  vec3 sky = albedo.rgb * mix(uGround, uSky, 0.5 + 0.5 * n.y) * 0.75 + uEmissive * aLit;
  vec3 sun = albedo.rgb * uSunLight * max(dot(n, uToSun), 0.0);
  vAlbedo = albedo.rgb;
#ifdef SHADOWS
  vBase = vec4(sky, albedo.a);
  vSun = sun;
  // Pushed off the surface along its normal, so a face does not shadow itself.
  vShadow = (uLight * vec4(world.xyz + n * uShadowBias, 1.0)).xyz * 0.5 + 0.5;
#else
  vBase = vec4(sky + sun, albedo.a);
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
  vAway = world.xyz - uEye;
  vTop = n.y > 0.9 ? 1.0 : 0.0;
  gl_Position = uViewProjection * world;
}
)";

// The fog is exp(-(density * distance)^2), taken as exp2 of the squared distance times a factor
// made once a frame: no square root a pixel. Tops of the plain shapes get a faint 4 m checker
// so motion shows over a flat ground. In the dark, a headlight's beam (a cone fading with
// distance, whatever way a face turns; dipped, it reaches the road a few metres ahead) and the
// pools of the nearest street lamps light the bare colour: a cheap stand-in for lights a pixel
// would otherwise sum over the whole scene.
const char* const SceneShaders::kSceneFragment = R"(
in vec4 vBase;
in vec3 vAlbedo;
in vec3 vAway;
flat in float vTop;
uniform vec3 uEye;
uniform vec4 uBeamAt;
uniform vec3 uBeamDir;
uniform vec3 uBeamColor;
uniform int uLampCount;
uniform vec4 uLamps[LAMPS];
uniform vec3 uLampColors[LAMPS];
uniform vec3 uHorizon;
uniform float uFog;
uniform bool uChecker;
#ifdef SHADOWS
in vec3 vSun;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
vec3 lampLight(vec3 at) {
  vec3 light = vec3(0.0);
  if (uBeamAt.w > 0.0) {
    vec3 d = at - uBeamAt.xyz;
    float along = dot(d, uBeamDir);
    if (along > 0.0) {
      float spread = max(dot(d, d) - along * along, 0.0) / (along * along);
      float cone = 1.0 - smoothstep(0.04, 0.12, spread);
      float fade = (1.0 - smoothstep(0.4, 1.0, along / uBeamAt.w)) * smoothstep(0.0, 7.0, along);
      light += uBeamColor * (cone * fade);
    }
  }
  for (int i = 0; i < uLampCount; ++i) {
    vec3 d = at - uLamps[i].xyz;
    light += uLampColors[i] * (1.0 - smoothstep(0.0, 1.0, dot(d, d) / (uLamps[i].w * uLamps[i].w)));
  }
  return light;
}
void main() {
  vec4 color = vBase;
  if (uBeamAt.w > 0.0 || uLampCount > 0) color.rgb += vAlbedo * min(lampLight(vAway + uEye), 1.2);
#ifdef SHADOWS
  // Faces turned from the sun have no sun to lose: no lookup.
  vec3 sun = vSun;
  if (sun.r + sun.g + sun.b > 0.0) sun *= texture(uShadowMap, vShadow);
  color.rgb += sun;
#endif
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
  if (uChecker && vTop > 0.5) {
    vec2 cell = floor((vAway.xz + uEye.xz) * 0.25);
    color.rgb *= 0.93 + 0.07 * mod(cell.x + cell.y, 2.0);
  }
  fragColor = vec4(mix(uHorizon, color.rgb, exp2(-uFog * dot(vAway, vAway))), color.a);
}
)";

// The dome's corners are directions (w marks the sun's disc, made round straight up and turned
// to the sun or the moon); it is drawn round the eye at the far plane. The gradient and the sun's
// glow are worked out at the corners.
const char* const SceneShaders::kSkyVertex = R"(
layout(location = 0) in vec4 aDirection;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform mat3 uSunTurn;
out vec3 vColor;
void main() {
  bool disc = aDirection.w > 0.5;
  vec3 d = disc ? uSunTurn * aDirection.xyz : aDirection.xyz;
  vec3 color = d.y > 0.0 ? mix(uHorizon, uSky, sqrt(d.y)) : mix(uHorizon, uGround, min(-d.y * 4.0, 1.0));
  float sun = max(dot(d, uToSun), 0.0);
  color += uSunLight * vec3(1.55, 1.45, 1.25) * (0.3 * pow(sun, 12.0));
  // The sun's disc by day, the moon's pale one by night.
  vec3 lightOf = uSunLight / max(uSunLight.r, 0.01);
  vColor = disc ? mix(vec3(0.85, 0.88, 0.95), vec3(1.0, 0.98, 0.9) * lightOf, step(0.3, uSunLight.r)) : color;
  vec4 at = uViewProjection * vec4(uEye + d * 100.0, 1.0);
  gl_Position = at.xyww;
}
)";

const char* const SceneShaders::kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

const char* const SceneShaders::kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLight;
void main() {
  gl_Position = uLight * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const SceneShaders::kShadowFragment = R"(
void main() {}
)";

const char* const SceneShaders::kPickVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
layout(location = 10) in uint aId;
uniform mat4 uViewProjection;
flat out uint vId;
void main() {
  vId = aId;
  // What belongs to no object (sparks over the view) is left out, off the screen.
  gl_Position = aId == 0u ? vec4(2.0, 2.0, 2.0, 1.0) : uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const SceneShaders::kPickFragment = R"(
flat in uint vId;
out uint id;
void main() {
  id = vId;
}
)";

}  // namespace fb

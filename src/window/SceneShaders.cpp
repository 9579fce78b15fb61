#include "window/SceneShaders.h"

namespace fb {

// The colour leaves the corners already lit by the sky and by the sun apart, so a pixel only
// takes the sun's part out where the map says it is shadowed.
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
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
uniform vec4 uBase;
uniform vec3 uEmissive;
uniform float uShadowBias;
out vec4 vBase;
out vec3 vSun;
out vec3 vGlow;
out vec3 vAway;
out vec2 vUv;
out vec3 vShadow;
flat out float vTop;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aModel) * aNormal);
  vec4 albedo = aColor * uBase * aTint;
  vBase = vec4(albedo.rgb * mix(uGround, uSky, 0.5 + 0.5 * n.y) * 0.75, albedo.a);
  vSun = albedo.rgb * vec3(1.0, 0.95, 0.86) * (0.65 * max(dot(n, uToSun), 0.0));
  vGlow = uEmissive * aLit;
  vAway = world.xyz - uEye;
  vUv = aUv;
  // Pushed off the surface along its normal, so a face does not shadow itself.
  vShadow = (uLight * vec4(world.xyz + n * uShadowBias, 1.0)).xyz * 0.5 + 0.5;
  vTop = n.y > 0.9 ? 1.0 : 0.0;
  gl_Position = uViewProjection * world;
}
)";

// The fog is exp(-(density * distance)^2), taken as exp2 of the squared distance times a factor
// made once a frame: no square root a pixel. Tops of the plain shapes get a faint 4 m checker
// so motion shows over a flat ground.
const char* const SceneShaders::kSceneFragment = R"(
in vec4 vBase;
in vec3 vSun;
in vec3 vGlow;
in vec3 vAway;
in vec2 vUv;
in vec3 vShadow;
flat in float vTop;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform float uFog;
uniform bool uTextured;
uniform bool uChecker;
uniform sampler2D uTexture;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
#endif
out vec4 fragColor;
void main() {
  vec3 base = vBase.rgb;
  vec3 sun = vSun;
  float alpha = vBase.a;
  if (uTextured) {
    vec4 texel = texture(uTexture, vUv);
    base *= texel.rgb;
    sun *= texel.rgb;
    alpha *= texel.a;
  }
  if (uChecker && vTop > 0.5) {
    vec2 cell = floor((vAway.xz + uEye.xz) * 0.25);
    float k = 0.93 + 0.07 * mod(cell.x + cell.y, 2.0);
    base *= k;
    sun *= k;
  }
#ifdef SHADOWS
  sun *= texture(uShadowMap, vShadow);
#endif
  vec3 color = base + sun + vGlow;
  fragColor = vec4(mix(uHorizon, color, exp2(-uFog * dot(vAway, vAway))), alpha);
}
)";

// The dome's corners are directions; it is drawn round the eye at the far plane. The gradient
// and the sun's glow are worked out at the corners, the disc itself a pixel.
const char* const SceneShaders::kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
out vec3 vColor;
out vec3 vRay;
void main() {
  float up = aDirection.y;
  vec3 color = up > 0.0 ? mix(uHorizon, uSky, sqrt(up)) : mix(uHorizon, uGround, min(-up * 4.0, 1.0));
  float sun = max(dot(aDirection, uToSun), 0.0);
  vColor = color + vec3(1.0, 0.9, 0.7) * (0.3 * pow(sun, 12.0));
  vRay = aDirection;
  vec4 at = uViewProjection * vec4(uEye + aDirection * 100.0, 1.0);
  gl_Position = at.xyww;
}
)";

const char* const SceneShaders::kSkyFragment = R"(
in vec3 vColor;
in vec3 vRay;
uniform vec3 uToSun;
out vec4 fragColor;
void main() {
  float sun = dot(normalize(vRay), uToSun);
  fragColor = vec4(mix(vColor, vec3(1.0, 0.98, 0.9), smoothstep(0.9985, 0.9992, sun)), 1.0);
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

#include "window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "window/ViewCull.h"

namespace fb {

namespace {
constexpr float kLog2E = 1.44269504f;

// The sun high in the south-west. Every face of a box is flat, so lighting its corners lights
// it as well as lighting every pixel would, at a fraction of a software rasteriser's time.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
flat out float vTop;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aModel) * aNormal);
  vec3 sun = normalize(vec3(-0.4, 0.8, -0.45));
  vWorld = world.xyz;
  vColor = vec4(aColor.rgb * (0.4 + 0.6 * max(dot(n, sun), 0.0)), aColor.a);
  vTop = n.y > 0.9 ? 1.0 : 0.0;
  gl_Position = uViewProjection * world;
}
)";

// Tops get a faint 4 m checker so motion shows. The fog is exp(-(density * distance)^2), taken
// as exp2 of the squared distance times a factor made once a frame: no square root a pixel.
const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
flat in float vTop;
uniform vec3 uEye;
uniform vec3 uSky;
uniform float uFog;
out vec4 fragColor;
void main() {
  vec3 color = vColor.rgb;
  if (vTop > 0.5) {
    vec2 cell = floor(vWorld.xz * 0.25);
    color *= 0.93 + 0.07 * mod(cell.x + cell.y, 2.0);
  }
  vec3 away = vWorld - uEye;
  fragColor = vec4(mix(uSky, color, exp2(-uFog * dot(away, away))), vColor.a);
}
)";

unsigned compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("scene shader: ") + log);
  }
  return shader;
}
}  // namespace

SceneRenderer::SceneRenderer() {
  unsigned vertex = compile(GL_VERTEX_SHADER, kVertex);
  unsigned fragment = compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
  eye_ = glGetUniformLocation(program_, "uEye");
  sky_ = glGetUniformLocation(program_, "uSky");
  fog_ = glGetUniformLocation(program_, "uFog");
}

SceneRenderer::~SceneRenderer() {
  glDeleteProgram(program_);
}

void SceneRenderer::draw(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport) {
  drawCalls_ = 0;
  glViewport(0, 0, viewport.x, viewport.y);
  glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (viewport.x <= 0 || viewport.y <= 0) return;
  float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
  glm::mat4 viewProjection = shot.projection(aspect) * shot.view();
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(eye_, 1, glm::value_ptr(shot.eye));
  glUniform3fv(sky_, 1, glm::value_ptr(list.sky));
  glUniform1f(fog_, list.fogDensity * list.fogDensity * kLog2E);
  ViewCull(viewProjection, shot.eye, ViewCull::fogEnd(list.fogDensity)).cull(list, visible_);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // A solid's inside never shows: its back faces would only be shaded to be hidden.
  glEnable(GL_CULL_FACE);
  pass(visible_.solid);
  glDisable(GL_CULL_FACE);
  // See-through volumes over the solids, without hiding each other, their far sides showing.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  pass(visible_.seeThrough);
  particles_.draw(shot.view(), shot.projection(aspect), shot.eye, list.sky, list.fogDensity);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

void SceneRenderer::pass(const std::array<std::vector<DrawInstance>, kMeshKinds>& lists) {
  GlMesh* meshes[kMeshKinds] = {&cube_, &sphere_, &capsule_};
  for (std::size_t i = 0; i < kMeshKinds; ++i) {
    if (lists[i].empty()) continue;
    meshes[i]->draw(lists[i]);
    ++drawCalls_;
  }
}

}  // namespace fb

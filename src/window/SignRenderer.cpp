#include "window/SignRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "look/SignText.h"
#include "window/ViewCull.h"

namespace fb {

namespace {
constexpr float kLog2E = 1.44269504f;
// The metres over which a sign fades out at the end of its reach.
constexpr float kFading = 15.0f;

// The quad's corner comes from the vertex's number (a strip of four), its sides and colour from
// the instance. Near the end of its reach a sign fades out over the board it is written on,
// rather than going out at once.
const char* const kVertex = R"(
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aAcross;
layout(location = 2) in vec3 aDown;
layout(location = 3) in vec4 aUv;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uFog;
uniform vec2 uFade;
out vec2 vUv;
out vec4 vColor;
out float vClear;
void main() {
  vec2 st = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vec3 world = aCorner + aAcross * st.x + aDown * st.y;
  vec3 away = world - uEye;
  vUv = mix(aUv.xy, aUv.zw, st);
  vColor = vec4(aColor.rgb, aColor.a * clamp((uFade.x - length(away)) * uFade.y, 0.0, 1.0));
  vClear = exp2(-uFog * dot(away, away));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The atlas's alpha is the letter's ink (its colour is white), taken at four points of the
// pixel's footprint; the board's quad samples one white texel.
const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vClear;
uniform sampler2D uAtlas;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  vec2 dx = dFdx(vUv);
  vec2 dy = dFdy(vUv);
  float ink = texture(uAtlas, vUv - 0.125 * dx - 0.375 * dy).a +
              texture(uAtlas, vUv + 0.375 * dx - 0.125 * dy).a +
              texture(uAtlas, vUv + 0.125 * dx + 0.375 * dy).a +
              texture(uAtlas, vUv - 0.375 * dx + 0.125 * dy).a;
  float alpha = vColor.a * 0.25 * ink;
  if (alpha < 0.02) discard;
  fragColor = vec4(mix(uHorizon, vColor.rgb, vClear), alpha);
}
)";

void attribute(unsigned location, int size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, 17 * sizeof(float),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, 1);
}
}  // namespace

SignRenderer::SignRenderer()
    : program_(kVertex, kFragment),
      viewProjection_(program_.uniform("uViewProjection")),
      eye_(program_.uniform("uEye")),
      fog_(program_.uniform("uFog")),
      horizon_(program_.uniform("uHorizon")),
      fade_(program_.uniform("uFade")),
      atlas_(program_.uniform("uAtlas")) {
  static_assert(sizeof(Instance) == 17 * sizeof(float), "the instance buffer's layout");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  attribute(0, 3, offsetof(Instance, corner));
  attribute(1, 3, offsetof(Instance, across));
  attribute(2, 3, offsetof(Instance, down));
  attribute(3, 4, offsetof(Instance, uv));
  attribute(4, 4, offsetof(Instance, color));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

SignRenderer::~SignRenderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

int SignRenderer::draw(const DrawList& list, const glm::mat4& viewProjection, const glm::vec3& eye,
                       const glm::vec3& horizon, float fogDensity, float farthest) {
  instances_.clear();
  if (!font_ || font_->texture == 0) return 0;
  const float reach = std::min(farthest, kReach);
  collect(list, ViewCull(viewProjection, eye, reach));
  if (instances_.empty()) return 0;
  upload();
  program_.use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  glUniform1f(fog_, fogDensity * fogDensity * kLog2E);
  glUniform3fv(horizon_, 1, glm::value_ptr(horizon));
  glUniform2f(fade_, reach, 1.0f / kFading);
  glUniform1i(atlas_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, font_->texture);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return 1;
}

void SignRenderer::collect(const DrawList& list, const ViewCull& view) {
  for (const SignDraw& sign : list.signs) {
    // Asked for even when out of sight, so that the cache keeps it for when it comes back.
    const std::vector<SignQuad>& quads = cache_.quads(*sign.sign, *font_);
    const glm::vec3 centre(sign.at[3]);
    const float stretch =
        std::max({glm::length(glm::vec3(sign.at[0])), glm::length(glm::vec3(sign.at[1])),
                  glm::length(glm::vec3(sign.at[2]))});
    if (view.sees(centre, 0.5f * glm::length(sign.sign->boardSize) * stretch)) add(sign, quads);
  }
  cache_.sweep();
}

void SignRenderer::add(const SignDraw& draw, const std::vector<SignQuad>& quads) {
  const glm::mat3 turn(draw.at);
  for (const SignQuad& quad : quads) {
    const glm::vec4& color = quad.letter ? draw.sign->color : draw.sign->boardColor;
    if (color.a <= 0.0f) continue;
    instances_.push_back(Instance{glm::vec3(draw.at * glm::vec4(quad.corner, 1.0f)),
                                  turn * quad.across, turn * quad.down,
                                  glm::vec4(quad.uvMin, quad.uvMax), color});
  }
}

// One buffer that only grows.
void SignRenderer::upload() {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const std::size_t bytes = instances_.size() * sizeof(Instance);
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, 2 * capacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace fb

/*
 * Draws the live particles as camera-facing quads in one instanced call. The constructor builds
 * the program and a vertex array that reads `ParticleInstance` records straight from the buffer;
 * `draw` has the pool fill `instances_`, uploads them and blends them over the scene. A GL context
 * must be current for the object's whole life, its destructor included.
 */
#include "window/ParticleRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace fb {

namespace {
// The base-2 logarithm of e, which turns a natural exponent into one for the shader's `exp2`.
constexpr float kLog2E = 1.44269504f;

// The quad's corners come from the vertex's number (a strip of four), its size from the
// instance: it is spread in the view's axes, so it always faces the camera; a streak's (a size
// below 0) is a fifth as wide and four times as tall.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uEye;
uniform float uFog;
out vec2 vCorner;
out vec4 vColor;
out float vClear;
void main() {
  vCorner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);
  vec4 seen = uView * vec4(aCentreSize.xyz, 1.0);
  vec2 shape = aCentreSize.w < 0.0 ? vec2(0.2, 4.0) : vec2(1.0);
  seen.xy += vCorner * shape * (0.5 * abs(aCentreSize.w));
  vec3 away = aCentreSize.xyz - uEye;
  vClear = exp2(-uFog * dot(away, away));
  vColor = aColor;
  gl_Position = uProjection * seen;
}
)";

// Round and soft-edged; the fog takes a covering particle towards the sky and dims a light.
const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vClear;
uniform vec3 uSky;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner, vCorner);
  if (r2 > 1.0) discard;
  float soft = (1.0 - r2) * (1.0 - r2);
  vec4 c = vColor * soft;
  fragColor = vec4(c.rgb * vClear + uSky * c.a * (1.0 - vClear), c.a);
}
)";

// Throws with the driver's message on failure, deleting the shader first since no one else holds
// its name.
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
    throw std::runtime_error(std::string("particle shader: ") + log);
  }
  return shader;
}
}  // namespace

ParticleRenderer::ParticleRenderer() {
  unsigned vertex = compile(GL_VERTEX_SHADER, kVertex);
  unsigned fragment = compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here: GL keeps them until the program itself
  // goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  view_ = glGetUniformLocation(program_, "uView");
  projection_ = glGetUniformLocation(program_, "uProjection");
  eye_ = glGetUniformLocation(program_, "uEye");
  sky_ = glGetUniformLocation(program_, "uSky");
  fog_ = glGetUniformLocation(program_, "uFog");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  // The buffer must be bound before the attribute pointers are set, as each pointer remembers the
  // buffer bound at that moment. That is why `draw` needs only the vertex array when it draws.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  // A divisor of 1 moves on once an instance, so the four corners of a quad share one particle's
  // record.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(1, 1);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ParticleRenderer::~ParticleRenderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void ParticleRenderer::draw(const glm::mat4& view, const glm::mat4& projection,
                            const glm::vec3& eye, const glm::vec3& sky, float fogDensity) {
  const ParticlePool& pool = effects_.pool();
  if (pool.size() == 0) return;
  // Sized with the pool, so it is made again only when the quality level changes.
  if (instances_.size() != pool.capacity()) instances_.assign(pool.capacity(), {});
  // The array has room for the whole capacity, but only the first `size()` entries are written and
  // uploaded.
  pool.fill(eye, instances_.data());
  const auto count = static_cast<GLsizei>(pool.size());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Giving the buffer new storage each frame lets the driver leave the old contents to draws still
  // using them, instead of waiting.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pool.size() * sizeof(ParticleInstance)),
               instances_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(program_);
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  glUniform3fv(sky_, 1, glm::value_ptr(sky));
  // The shader's `exp2` of this times the squared distance equals exp(-(density * distance)^2): a
  // density of 0.01 at 100 units leaves e^-1, about 0.37, of the particle's own colour.
  glUniform1f(fog_, fogDensity * fogDensity * kLog2E);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer solid things but write no depth, so one quad's soft edge does
  // not cut out another behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The colours are already multiplied by their alpha. A covering particle with alpha 0.5 halves
  // what is behind it and adds its own colour; one with alpha 0 keeps the background whole and
  // only adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  glBindVertexArray(0);
  // Blending goes off and depth writes come back on, since a later depth clear would also be
  // masked. The depth test stays on and face culling stays off, so a pass that needs culling must
  // enable it.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace fb

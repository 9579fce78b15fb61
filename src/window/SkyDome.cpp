#include "window/SkyDome.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

namespace {
constexpr float kPi = 3.14159265f;
// Rings from the top down: the inside of the ball is what the camera sees.
constexpr int kRings = 12;
constexpr int kSegments = 24;
// The sun's disc: a fan of directions round the way to the sun, about 1.5 degrees across.
constexpr int kSunSides = 16;
constexpr float kSunRadius = 0.013f;

// The fan after the dome in the same buffers, its corners marked as the sun's (w = 1), so one
// draw paints the disc over the gradient. It is made round straight up: the sky's program
// turns it to wherever the sun or the moon stands.
void addSun(std::vector<glm::vec4>& directions, std::vector<std::uint32_t>& indices) {
  const glm::vec3 toSun{0.0f, 1.0f, 0.0f};
  const glm::vec3 side{1.0f, 0.0f, 0.0f};
  const glm::vec3 up{0.0f, 0.0f, 1.0f};
  auto centre = static_cast<std::uint32_t>(directions.size());
  directions.emplace_back(toSun, 1.0f);
  for (int s = 0; s < kSunSides; ++s) {
    float around = 2.0f * kPi * static_cast<float>(s) / kSunSides;
    glm::vec3 d = toSun + kSunRadius * (std::cos(around) * side + std::sin(around) * up);
    directions.emplace_back(glm::normalize(d), 1.0f);
  }
  for (std::uint32_t s = 0; s < kSunSides; ++s) {
    indices.insert(indices.end(), {centre, centre + 1 + s, centre + 1 + (s + 1) % kSunSides});
  }
}
}  // namespace

SkyDome::SkyDome() {
  std::vector<glm::vec4> directions;
  std::vector<std::uint32_t> indices;
  for (int r = 0; r <= kRings; ++r) {
    float polar = kPi * static_cast<float>(r) / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      float around = 2.0f * kPi * static_cast<float>(s) / kSegments;
      directions.emplace_back(std::sin(polar) * std::cos(around), std::cos(polar),
                              std::sin(polar) * std::sin(around), 0.0f);
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
      auto b = a + kSegments + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  addSun(directions, indices);
  indexCount_ = static_cast<int>(indices.size());
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(glm::vec4)),
               directions.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

SkyDome::~SkyDome() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
}

void SkyDome::draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace fb

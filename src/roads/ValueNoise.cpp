#include "roads/ValueNoise.h"

#include <cmath>
#include <cstdint>

namespace fb {

namespace {
// A lattice point's value from -1 to 1, from a 32-bit integer hash of its coordinates.
float lattice(int x, int z) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

float valueNoise(const glm::vec2& p) {
  glm::vec2 base = glm::floor(p);
  int x = static_cast<int>(base.x);
  int z = static_cast<int>(base.y);
  float u = smooth(p.x - base.x);
  float v = smooth(p.y - base.y);
  float bottom = lattice(x, z) + u * (lattice(x + 1, z) - lattice(x, z));
  float top = lattice(x, z + 1) + u * (lattice(x + 1, z + 1) - lattice(x, z + 1));
  return bottom + v * (top - bottom);
}

}  // namespace fb

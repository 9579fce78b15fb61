#include "scenes/PlaceHash.h"

#include <cmath>

namespace fb {

namespace {
std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Centimetres, so the same point read twice from a file hashes the same.
std::uint32_t centimetres(float metres) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(metres * 100.0f)));
}
}  // namespace

std::uint32_t PlaceHash::of(glm::vec2 at, std::uint32_t seed) {
  return mix(mix(mix(seed ^ 0x9e3779b9U) ^ centimetres(at.x)) ^ centimetres(at.y));
}

float PlaceHash::unit(glm::vec2 at, std::uint32_t seed) {
  return static_cast<float>(of(at, seed) >> 8) / 16777216.0f;
}

}  // namespace fb

#pragma once

#include <cstddef>
#include <cstdint>

namespace fb {

/// What a piece of the roads' mesh is made of: the renderer picks a material for each. The road's
/// own surface is one of the first three, by the style; the rest lie on it or beside it.
enum class Surface : std::uint8_t {
  Asphalt,
  Dirt,
  Snow,
  LaneMarking,
  EdgeLine,
  StopLine,
  Crossing,
  Kerb,
  Pavement,
  Bank,
  BayPaint,
};

inline constexpr std::size_t kSurfaceCount = 11;

inline constexpr std::size_t surfaceIndex(Surface s) {
  return static_cast<std::size_t>(s);
}

/// The surface's name, as the tools and tests print it.
const char* surfaceName(Surface s);

/// Paint on the road (markings, lines, crossings, bays), as opposed to a surface of its own.
constexpr bool isPaint(Surface s) {
  return s == Surface::LaneMarking || s == Surface::EdgeLine || s == Surface::StopLine ||
         s == Surface::Crossing || s == Surface::BayPaint;
}

/// The road's own surface, the one every lane lies on.
constexpr bool isRoadSurface(Surface s) {
  return s == Surface::Asphalt || s == Surface::Dirt || s == Surface::Snow;
}

}  // namespace fb

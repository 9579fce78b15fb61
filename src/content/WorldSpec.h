#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/Placement.h"

namespace fb {

/// A rounded rise of the ground: `height` metres (above 0) at its centre, none from `radius` out.
struct HillSpec {
  glm::vec2 center{0.0f};  // x, z
  float radius = 10.0f;
  float height = 1.0f;
};

/// A strip the hills leave flat (at height 0): a road's centre line and how far out either side
/// it stays flat, the ground blending back into the hills over `blend` metres beyond.
struct CorridorSpec {
  std::vector<glm::vec2> points;  // x, z
  float halfWidth = 8.0f;
  float blend = 10.0f;
};

/// The scene's ground: flat at height 0, or hills over a grid of `spacing` metres covering
/// `size` round `center`, flat outside it and along its corridors.
struct GroundSpec {
  bool hills = false;
  /// Linear RGB of the ground away from the roads: grass, snow or tarmac; on hills the grass
  /// that steep slopes turn to earth.
  glm::vec3 colour{0.2f, 0.32f, 0.12f};
  glm::vec2 center{0.0f};
  glm::vec2 size{4000.0f};
  float spacing = 4.0f;
  std::vector<HillSpec> hillList;
  std::vector<CorridorSpec> corridors;

  /// The ground's height at a point (x, z): 0 on flat ground.
  float heightAt(glm::vec2 at) const;
};

/// A solid thing of the scenery: a box of `size` (width, height, length) standing on its
/// placement, named after its `kind`.
struct ScenerySpec {
  std::string kind;
  Placement at;
  glm::vec3 size{1.0f};
};

struct FogSpec {
  glm::vec3 colour{1.0f};
  float start = 50.0f;
  float end = 300.0f;
};

/// How a world's roads and what stands beside them look: a city's streets with pavements, lamps
/// and trees; dirt tracks through forest; snowy roads between banks and pines; a car park.
enum class WorldStyle { City, OffRoad, Snow, Parking };

/// What a driving scene stands in, shared by all its levels: its look, the ground, the scenery
/// solids, how well tyres grip its roads, its sky and its fog.
struct WorldSpec {
  WorldStyle style = WorldStyle::City;
  GroundSpec ground;
  std::vector<ScenerySpec> scenery;
  /// Tyre grip as a share of a dry road's (1); lower on snow.
  float grip = 1.0f;
  /// Linear RGB of the sky, and of the haze far off; without one, the fog's colour.
  std::optional<glm::vec3> sky;
  std::optional<FogSpec> fog;
  /// The seed the decor beside the roads (lamps, trees, rocks, benches) is placed from; none
  /// without one.
  std::optional<std::uint32_t> dressingSeed;
};

/// The style's name as level files write it ("OffRoad").
const char* worldStyleName(WorldStyle style);

}  // namespace fb

#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace fb {

/// The ground near the roads as a grid of nodes, each holding how far it is outside the road
/// (negative inside: the signed distance to the union of every ribbon and area added) and the
/// height of the road nearest it. The surfaces are bands of this field, so overlapping ribbons
/// merge into one surface without seams. Only nodes within `reach` of a shape are kept, in tiles,
/// so the grid grows with the roads and not with the scene's extent.
class RoadField {
 public:
  static constexpr int kTile = 16;

  RoadField(float cell, float reach);

  /// Everything within `radius` of the segment a-b, its height along it.
  void capsule(const glm::vec3& a, const glm::vec3& b, float radius);
  /// A convex polygon, counter-clockwise seen from above, at height `y`.
  void polygon(const std::vector<glm::vec2>& outline, float y);
  /// Moves the edge in and out by up to `amplitude` metres, over about `wavelength`.
  void wobble(float amplitude, float wavelength);
  /// Moves any value within a few centimetres of a level away from it, so no band edge runs
  /// through a node and no triangle cut there is degenerate.
  void keepOff(const std::vector<float>& levels);

  float cell() const { return cell_; }
  /// The value of a node outside every shape's reach.
  float far() const { return far_; }
  float value(const glm::ivec2& node) const;
  float height(const glm::ivec2& node) const;
  /// The field's slope at a node (x, z), from its neighbours.
  glm::vec2 gradient(const glm::ivec2& node) const;
  glm::vec2 position(const glm::ivec2& node) const { return glm::vec2(node) * cell_; }
  /// The field between the nodes as the mesh has it: linear over each cell's two triangles.
  float valueAt(const glm::vec2& p) const;
  /// A tile's nodes and the row and column just past it (the next tiles' first), row by row,
  /// with the least and most of their values: what the cells of one tile are cut from.
  struct Block {
    static constexpr int kSide = kTile + 1;
    std::array<float, kSide * kSide> value;
    std::array<float, kSide * kSide> height;
    float least;
    float most;
  };
  void block(const glm::ivec2& base, Block& out) const;
  /// The first node of every tile, in a fixed order.
  std::vector<glm::ivec2> tiles() const;
  std::size_t tileCount() const { return tiles_.size(); }

 private:
  struct Tile {
    std::array<float, kTile * kTile> value;
    std::array<float, kTile * kTile> height;
  };

  template <typename Distance>
  void splat(const glm::vec2& lo, const glm::vec2& hi, Distance&& distance);
  Tile& tileAt(const glm::ivec2& tile);
  const Tile* find(const glm::ivec2& node, std::size_t& slot) const;
  static std::uint64_t key(const glm::ivec2& tile) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tile.x)) << 32) |
           static_cast<std::uint32_t>(tile.y);
  }

  float cell_;
  float reach_;
  float far_;
  std::unordered_map<std::uint64_t, Tile> tiles_;
};

}  // namespace fb

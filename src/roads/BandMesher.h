#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <unordered_map>
#include <vector>

#include "roads/MeshWriter.h"
#include "roads/RoadField.h"

namespace fb {

/// A stretch of the field's values laid as one surface: the road itself (everything below 0),
/// a kerb's top, a pavement, a snow bank. Heights are above the road's nearest point.
struct Band {
  enum class Shape {
    Flat,   // at `lift`
    Mound,  // from `lift` at both edges up by `rise` in the middle
    Fade,   // at `lift`, its colour fading out towards `hi`
  };
  float lo = -std::numeric_limits<float>::infinity();
  float hi = 0.0f;
  Surface surface = Surface::Asphalt;
  glm::vec4 colour{1.0f};
  float lift = 0.0f;
  Shape shape = Shape::Flat;
  float rise = 0.0f;
  /// Cut into this many bands of equal width, so a mound's crest and slopes get their own
  /// lines of vertices whatever the grid.
  int slices = 1;

  /// The level between slices `k - 1` and `k` (0: `lo`, `slices`: `hi`).
  float level(int k) const;
};

/// An upright face where the field crosses `level`, from `bottom` to `top`: a kerb's face
/// looking at the road (`facesRoad`), a pavement's outer side looking away. Its straight runs
/// are single quads, so it strays up to a centimetre from the grid's contour: the surfaces it
/// joins reach a little past it (below it, or over it), leaving no gap.
struct Wall {
  float level = 0.0f;
  Surface surface = Surface::Kerb;
  glm::vec4 colour{1.0f};
  float bottom = 0.0f;
  float top = 0.0f;
  bool facesRoad = true;
};

/// Lays bands and walls of a field as triangles: each grid cell is cut into two triangles over
/// which the field is linear, and each is clipped to the band, so neighbouring pieces share
/// their corners and the surfaces meet without cracks.
class BandMesher {
 public:
  BandMesher(const RoadField& field, MeshWriter& out) : field_(field), out_(out) {}

  void band(const Band& band);
  void wall(const Wall& wall);

 private:
  /// A node of the grid, or the point where the field crosses a level on an edge from a node
  /// (`edge`: 0 none, 1 along +x, 2 along +z, 3 along the diagonal).
  struct Key {
    glm::ivec2 node{0};
    int edge = 0;
    int level = 0;
    bool operator==(const Key& o) const {
      return node == o.node && edge == o.edge && level == o.level;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  /// A corner of a clipped triangle: `t` of the way from node `from` to node `to`.
  struct Point {
    Key key;
    glm::ivec2 from{0};
    glm::ivec2 to{0};
    float t = 0.0f;
    glm::vec2 ground{0.0f};
    float value = 0.0f;
    float height = 0.0f;
  };
  /// One edge of a cell's triangle as it is walked, and the edge of the grid it lies on.
  struct Side {
    const Point* from;
    const Point* to;
    int edge;
    bool reversed;  // walked from the grid edge's far node
  };
  using Cache = std::unordered_map<Key, std::uint32_t, KeyHash>;

  template <typename Triangle>
  void eachTriangle(float lo, float hi, Triangle&& triangle) const;
  Point node(const RoadField::Block& block, const glm::ivec2& base, int x, int z) const;
  /// Where the field crosses `level` on a side, the same point whichever way it is walked.
  Point crossing(const Side& side, float level, int levelIndex) const;
  glm::vec2 gradient(const Point& p) const;
  /// One slice of a band, between its levels `k` and `k + 1`.
  void slice(const Band& band, int k, Cache& cache);
  std::uint32_t bandVertex(const Band& band, const Point& p, Cache& cache);
  std::uint32_t wallVertex(const Wall& wall, const Point& p, bool top, Cache& cache);
  /// The pieces joined end to start into lines: closed ones end where they started.
  static std::vector<std::vector<Point>> contours(const std::vector<std::array<Point, 2>>& pieces);
  /// The wall along one contour, straight runs as single quads.
  void face(const Wall& wall, const std::vector<Point>& line);

  const RoadField& field_;
  MeshWriter& out_;
};

}  // namespace fb

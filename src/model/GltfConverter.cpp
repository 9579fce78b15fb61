/*
 * Builds an engine `Model` from a parsed glTF file, refusing with a `ModelFault` what is broken or
 * too large and noting in `notes_` the primitives it leaves out. Sizes are checked before geometry
 * is read; then materials, meshes and nodes are converted, with positions, normals and placements
 * mirrored into the engine's axes. `link` fills in the parents and yields an order with parents
 * before children, which `worldMatrices` depends on. Those matrices then serve the model's bounds
 * and the final check of how far it reaches.
 */
#include "model/GltfConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <limits>
#include <numeric>

#include "model/AxisMirror.h"
#include "model/GltfAnimations.h"
#include "model/GltfMaterials.h"
#include "model/ModelFault.h"

namespace fb {

namespace {
// Gives names such as `mesh 0 'Body'`, or just `mesh 0` when the file has no name for it, so a
// fault can still be traced.
std::string named(const char* kind, std::size_t index, const std::string& name) {
  return std::string(kind) + " " + std::to_string(index) + (name.empty() ? "" : " '" + name + "'");
}

std::string modeName(int mode) {
  switch (mode) {
    case TINYGLTF_MODE_POINTS:
      return "points";
    case TINYGLTF_MODE_LINE:
      return "lines";
    case TINYGLTF_MODE_LINE_LOOP:
      return "a line loop";
    case TINYGLTF_MODE_LINE_STRIP:
      return "a line strip";
    case TINYGLTF_MODE_TRIANGLE_STRIP:
      return "a triangle strip";
    case TINYGLTF_MODE_TRIANGLE_FAN:
      return "a triangle fan";
    default:
      return "mode " + std::to_string(mode);
  }
}

// Rounds to whole metres. Even the largest float prints as 39 digits, which fits the buffer.
std::string metres(float distance) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(distance));
  return text;
}

// Null means the primitive lacks the attribute. A found value is still just the file's accessor
// index, which the reader checks. The pointer leads into the primitive's own map.
const int* attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? nullptr : &it->second;
}

bool finite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A file's number as a float, which a double beyond a float's range is not.
float toFloat(double value, const std::string& what) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // along with infinities and doubles too large for a float.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
    throw ModelFault(what + " is not a finite number");
  }
  return static_cast<float>(value);
}

template <int N>
glm::vec<N, float> vector(const std::vector<double>& values, glm::vec<N, float> fallback,
                          const std::string& what) {
  // An empty list is how tinygltf leaves a property the file does not set, so it gets the default;
  // any other wrong length is a fault.
  if (values.empty()) return fallback;
  if (values.size() != N) {
    throw ModelFault(what + " has " + std::to_string(values.size()) + " numbers, expected " +
                     std::to_string(N));
  }
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = toFloat(values[static_cast<std::size_t>(i)], what);
  return out;
}

// glTF leaves the normals to the reader when a file has none, and asks for flat ones: each
// triangle gets corners of its own. In glTF's axes still, where a front face winds
// counter-clockwise about its outward normal.
void flatNormals(ModelPrimitive& p) {
  // Expects indices already checked against the positions and a whole number of triangles. A quad
  // of 4 vertices and 6 indices comes out with 6 vertices.
  ModelPrimitive flat;
  for (std::size_t i = 0; i + 2 < p.indices.size(); i += 3) {
    const glm::vec3 a = p.positions[p.indices[i]];
    const glm::vec3 b = p.positions[p.indices[i + 1]];
    const glm::vec3 c = p.positions[p.indices[i + 2]];
    const glm::vec3 across = glm::cross(b - a, c - a);
    const float area = glm::length(across);
    // The cross product's length is twice the triangle's area, and dividing by it gives a unit
    // normal. A triangle with no area has no direction, so it gets straight up instead of a
    // division by zero.
    const glm::vec3 normal = area > 0.0f ? across / area : glm::vec3(0.0f, 1.0f, 0.0f);
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::uint32_t from = p.indices[i + corner];
      flat.positions.push_back(p.positions[from]);
      flat.normals.push_back(normal);
      if (!p.uvs.empty()) flat.uvs.push_back(p.uvs[from]);
    }
  }
  flat.indices.resize(flat.positions.size());
  std::iota(flat.indices.begin(), flat.indices.end(), 0u);
  flat.material = p.material;
  // Replaces the whole primitive, including its `bounds`, which `flat` never fills. It must
  // therefore run before the bounds are gathered.
  p = std::move(flat);
}

// A node placed by a matrix rather than by its parts: mirrored whole, then taken apart, a
// mirroring matrix keeping its mirror in a negative x scale.
void placeByMatrix(const std::vector<double>& values, ModelNode& out, const std::string& what) {
  if (values.size() != 16) {
    throw ModelFault(what + " has " + std::to_string(values.size()) + " numbers, expected 16");
  }
  glm::mat4 m(1.0f);
  // glTF stores matrices column by column, as glm does, so the numbers go across in order.
  for (std::size_t i = 0; i < 16; ++i) glm::value_ptr(m)[i] = toFloat(values[i], what);
  m = AxisMirror::matrix(m);
  out.translation = glm::vec3(m[3]);
  glm::mat3 basis(m);
  // The length of each column is the scale along that axis. Lengths carry no sign, so a mirroring
  // matrix is recognised by its negative determinant instead.
  out.scale = glm::vec3(glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2]));
  if (glm::determinant(basis) < 0.0f) out.scale.x = -out.scale.x;
  // A flattened axis leaves no direction to recover a rotation from, and dividing by it would give
  // NaN; the node keeps its default rotation.
  if (out.scale.x == 0.0f || out.scale.y == 0.0f || out.scale.z == 0.0f) return;
  // Dividing by the signed scale takes the mirror out, leaving a basis a quaternion can express.
  // Columns (-2,0,0), (0,3,0), (0,0,1) have determinant -6, so the scale is (-2,3,1) and the
  // rotation is none.
  for (int axis = 0; axis < 3; ++axis) basis[axis] /= out.scale[axis];
  out.rotation = glm::normalize(glm::quat_cast(basis));
}
}  // namespace

// The order is fixed by what each step needs: meshes before the bounds, `link` before the roots
// are picked by their parent, world matrices before bounds and reach.
Model GltfConverter::convert(std::string name) {
  checkSize();
  Model model;
  model.name = std::move(name);
  model.materials = GltfMaterials(gltf_, reader_, notes_).read(model.images);
  // A mesh is added even if none of its primitives survive, so the mesh indices held by the nodes
  // keep pointing at the right entry.
  for (std::size_t i = 0; i < gltf_.meshes.size(); ++i) model.meshes.push_back(mesh(i));
  model.nodes = nodes();
  const std::vector<int> downward = link(model.nodes);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    if (model.nodes[i].parent < 0) model.roots.push_back(static_cast<int>(i));
  }
  model.animations = GltfAnimations(gltf_, reader_).read();
  const std::vector<glm::mat4> world = worldMatrices(model, downward);
  model.bounds = bounds(model, world);
  checkReach(model, world);
  return model;
}

// Counted before anything is read, so a huge file is refused before it takes the memory. A
// primitive without normals gets a vertex per corner. Each count is capped where reading it
// would be refused anyway, so the sums cannot wrap.
void GltfConverter::checkSize() const {
  auto counted = [this](int accessor, const std::string& what) {
    return std::min(reader_.count(accessor, what), AccessorReader::kMostElements + 1);
  };
  std::size_t vertices = 0;
  std::size_t indices = 0;
  for (std::size_t m = 0; m < gltf_.meshes.size(); ++m) {
    for (std::size_t i = 0; i < gltf_.meshes[m].primitives.size(); ++i) {
      const tinygltf::Primitive& p = gltf_.meshes[m].primitives[i];
      const int* position = attribute(p, "POSITION");
      // These take no vertices: `primitive` leaves out other modes and throws when a triangle list
      // has no positions.
      if (p.mode != TINYGLTF_MODE_TRIANGLES || position == nullptr) continue;
      const std::string what =
          named("mesh", m, gltf_.meshes[m].name) + " primitive " + std::to_string(i);
      const std::size_t corners = p.indices != -1 ? counted(p.indices, what + " indices")
                                                  : counted(*position, what + " positions");
      // With 24 positions and 36 indices, a primitive counts 24 vertices if it has normals and 36
      // if `flatNormals` will split its corners.
      vertices += attribute(p, "NORMAL") ? counted(*position, what + " positions") : corners;
      indices += corners;
    }
  }
  if (vertices > kMostVertices || indices > kMostIndices) {
    throw ModelFault("has " + std::to_string(vertices) + " vertices and " +
                     std::to_string(indices) + " indices, more than the " +
                     std::to_string(kMostVertices) + " and " + std::to_string(kMostIndices) +
                     " a model may have");
  }
  if (gltf_.nodes.size() > kMostNodes) {
    throw ModelFault("has " + std::to_string(gltf_.nodes.size()) + " nodes, more than the " +
                     std::to_string(kMostNodes) + " a model may have");
  }
}

ModelMesh GltfConverter::mesh(std::size_t index) {
  const tinygltf::Mesh& m = gltf_.meshes[index];
  ModelMesh out;
  out.name = m.name;
  for (std::size_t i = 0; i < m.primitives.size(); ++i) {
    std::optional<ModelPrimitive> p = primitive(
        m.primitives[i], named("mesh", index, m.name) + " primitive " + std::to_string(i));
    if (p) out.primitives.push_back(std::move(*p));
  }
  return out;
}

// Returns nothing for a primitive that is not a triangle list or has no indices to draw; broken
// data throws. Checks come first, then missing normals, then the mirroring, and each of these
// relies on the one before.
std::optional<ModelPrimitive> GltfConverter::primitive(const tinygltf::Primitive& p,
                                                       const std::string& what) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) {
    notes_.push_back(what + " draws " + modeName(p.mode) + ", not a triangle list: left out");
    return std::nullopt;
  }
  const int* position = attribute(p, "POSITION");
  if (position == nullptr) throw ModelFault(what + " has no positions");
  ModelPrimitive out;
  out.positions = reader_.vec3s(*position, what + " positions");
  const std::size_t vertices = out.positions.size();
  // Attributes are looked up by the same index as the positions, so a shorter list would be read
  // past its end.
  auto perVertex = [&](const char* kind, std::size_t count) {
    if (count != vertices) {
      throw ModelFault(what + " has " + std::to_string(count) + " " + kind + " for " +
                       std::to_string(vertices) + " positions");
    }
  };
  if (const int* normal = attribute(p, "NORMAL")) {
    out.normals = reader_.vec3s(*normal, what + " normals");
    perVertex("normals", out.normals.size());
  }
  if (const int* uv = attribute(p, "TEXCOORD_0")) {
    out.uvs = reader_.vec2s(*uv, what + " texture coordinates");
    perVertex("texture coordinates", out.uvs.size());
  }
  if (p.indices != -1) {
    out.indices = reader_.indices(p.indices, what + " indices");
  } else {
    // Without indices the vertices are taken in file order, three to a triangle, so the rest of
    // the code can treat both kinds alike.
    out.indices.resize(vertices);
    std::iota(out.indices.begin(), out.indices.end(), 0u);
  }
  if (out.indices.size() % 3 != 0) {
    throw ModelFault(what + " has " + std::to_string(out.indices.size()) +
                     " indices, not whole triangles");
  }
  // Checked before `flatNormals`, which looks up positions by these values without a test of its
  // own.
  for (std::uint32_t index : out.indices) {
    if (index >= vertices) {
      throw ModelFault(what + " indices: " + std::to_string(index) + " is past its " +
                       std::to_string(vertices) + " vertices");
    }
  }
  // -1 means no material and is passed on as it is.
  if (p.material < -1 || p.material >= static_cast<int>(gltf_.materials.size())) {
    throw ModelFault(what + ": material " + std::to_string(p.material) + " does not exist");
  }
  out.material = p.material;
  // Comes after the checks, so an empty primitive with a bad material is still a fault.
  if (out.indices.empty()) return std::nullopt;
  // Must precede the mirroring: negating x turns the winding's cross product round, and normals
  // worked out afterwards would point inwards.
  if (out.normals.empty()) flatNormals(out);
  for (glm::vec3& v : out.positions) {
    v = AxisMirror::point(v);
    // The box is gathered from mirrored positions, so it is in the same axes as the node matrices
    // later applied to it.
    out.bounds.add(v);
  }
  for (glm::vec3& n : out.normals) n = AxisMirror::point(n);
  return out;
}

std::vector<ModelNode> GltfConverter::nodes() const {
  std::vector<ModelNode> out;
  out.reserve(gltf_.nodes.size());
  for (std::size_t i = 0; i < gltf_.nodes.size(); ++i) out.push_back(node(i));
  return out;
}

ModelNode GltfConverter::node(std::size_t index) const {
  const tinygltf::Node& n = gltf_.nodes[index];
  const std::string what = named("node", index, n.name);
  ModelNode out;
  out.name = n.name;
  out.children = n.children;
  if (n.mesh < -1 || n.mesh >= static_cast<int>(gltf_.meshes.size())) {
    throw ModelFault(what + ": mesh " + std::to_string(n.mesh) + " does not exist");
  }
  out.mesh = n.mesh;
  // A matrix, when present, is taken in place of separate translation, rotation and scale, which
  // are then not looked at.
  if (!n.matrix.empty()) {
    placeByMatrix(n.matrix, out, what + " matrix");
    const glm::quat& r = out.rotation;
    // Finite numbers can still overflow on the way: a column of length 1e30 is squared to 1e60,
    // past a float's range, and its scale becomes infinite.
    if (!finite({out.scale.x, out.scale.y, out.scale.z, r.x, r.y, r.z, r.w})) {
      throw ModelFault(what + " matrix does not come apart into finite parts");
    }
    return out;
  }
  out.translation =
      AxisMirror::point(vector<3>(n.translation, glm::vec3(0.0f), what + " translation"));
  const glm::vec4 r = vector<4>(n.rotation, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), what + " rotation");
  // The file lists x, y, z, w; glm's constructor takes w first.
  const glm::quat q(r.w, r.x, r.y, r.z);
  // A quaternion of zero length cannot be normalized, and the negated test refuses NaN as well.
  if (!(glm::length(q) > 1e-6f)) throw ModelFault(what + " rotation is not a rotation");
  out.rotation = AxisMirror::rotation(glm::normalize(q));
  // Not mirrored: a scale along the axes is unchanged by negating x on both sides.
  out.scale = vector<3>(n.scale, glm::vec3(1.0f), what + " scale");
  return out;
}

// Sets each child's `parent` and returns the node indices with parents before their children. It
// expects parents still at their default of -1.
std::vector<int> GltfConverter::link(std::vector<ModelNode>& nodes) {
  for (std::size_t parent = 0; parent < nodes.size(); ++parent) {
    for (int child : nodes[parent].children) {
      const std::string what = named("node", parent, nodes[parent].name);
      if (child < 0 || static_cast<std::size_t>(child) >= nodes.size()) {
        throw ModelFault(what + ": child " + std::to_string(child) + " does not exist");
      }
      ModelNode& c = nodes[static_cast<std::size_t>(child)];
      // Also catches a child listed twice by the same parent.
      if (c.parent != -1) {
        throw ModelFault(what + ": child " + std::to_string(child) + " has a parent already");
      }
      c.parent = static_cast<int>(parent);
    }
  }
  // With one parent at most each, a node no root leads down to has parents going round in a
  // circle.
  std::vector<int> downward;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent == -1) downward.push_back(static_cast<int>(i));
  }
  // The list is its own queue: children are appended while it is walked, which is why it goes by
  // index and not by iterator. If node 1 has child 0 and node 0 has child 2, it grows from 1 to 1,
  // 0, 2. A node has at most one parent and so enters at most once, which ends the loop.
  for (std::size_t next = 0; next < downward.size(); ++next) {
    const ModelNode& n = nodes[static_cast<std::size_t>(downward[next])];
    downward.insert(downward.end(), n.children.begin(), n.children.end());
  }
  if (downward.size() != nodes.size()) {
    std::vector<bool> reached(nodes.size());
    for (int i : downward) reached[static_cast<std::size_t>(i)] = true;
    // Names the lowest-numbered node not reached, which may be in the circle or hang below it.
    const auto lost = static_cast<std::size_t>(std::find(reached.begin(), reached.end(), false) -
                                               reached.begin());
    throw ModelFault(named("node", lost, nodes[lost].name) +
                     " is among nodes whose parents go round in a circle");
  }
  return downward;
}

std::vector<glm::mat4> GltfConverter::worldMatrices(const Model& model,
                                                    const std::vector<int>& downward) {
  std::vector<glm::mat4> world(model.nodes.size());
  // Follows `downward`, not the index order, because a file may list a child before its parent,
  // whose matrix must be ready first. Results are stored by node index.
  for (int index : downward) {
    const ModelNode& n = model.nodes[static_cast<std::size_t>(index)];
    const glm::mat4 parent =
        n.parent < 0 ? glm::mat4(1.0f) : world[static_cast<std::size_t>(n.parent)];
    world[static_cast<std::size_t>(index)] = parent * n.localMatrix();
  }
  return world;
}

// The corners of every primitive's box where its node places it: a little wider than the
// triangles themselves where a node is turned.
ModelBounds GltfConverter::bounds(const Model& model, const std::vector<glm::mat4>& world) {
  ModelBounds out;
  for (std::size_t index = 0; index < model.nodes.size(); ++index) {
    const int mesh = model.nodes[index].mesh;
    // Nodes without a mesh add nothing to the box; `checkReach` looks at their places separately.
    if (mesh < 0) continue;
    for (const ModelPrimitive& p : model.meshes[static_cast<std::size_t>(mesh)].primitives) {
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the far or near side per axis: 5, binary 101, takes
        // the largest x, the smallest y and the largest z.
        const glm::vec3 local((corner & 1) ? p.bounds.max.x : p.bounds.min.x,
                              (corner & 2) ? p.bounds.max.y : p.bounds.min.y,
                              (corner & 4) ? p.bounds.max.z : p.bounds.min.z);
        out.add(glm::vec3(world[index] * glm::vec4(local, 1.0f)));
      }
    }
  }
  return out;
}

// Every node, drawn or not, within reach of the origin: the code drives empty nodes too (a
// lamp, a door's hinge).
void GltfConverter::checkReach(const Model& model, const std::vector<glm::mat4>& world) {
  // Also reached when the file has triangles but no node places them, since the bounds are
  // gathered through the nodes.
  if (model.bounds.empty()) throw ModelFault("has no triangle lists to draw");
  for (int axis = 0; axis < 3; ++axis) {
    const float reach =
        std::max(std::abs(model.bounds.min[axis]), std::abs(model.bounds.max[axis]));
    if (!(reach <= kFarthest)) {
      throw ModelFault("reaches " + metres(reach) + " m from its origin, more than the " +
                       metres(kFarthest) + " m a model may");
    }
  }
  for (std::size_t index = 0; index < model.nodes.size(); ++index) {
    // The fourth column of a world matrix is where the node's origin lands.
    const float reach = glm::length(glm::vec3(world[index][3]));
    // The negated test refuses NaN too, which a chain of huge scales can produce.
    if (!(reach <= kFarthest)) {
      throw ModelFault(named("node", index, model.nodes[index].name) + " is placed " +
                       metres(reach) + " m from the model's origin, more than the " +
                       metres(kFarthest) + " m a model may reach");
    }
  }
}

}  // namespace fb

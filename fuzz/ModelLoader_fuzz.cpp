// Arbitrary bytes as a model file: the loader always hands back a model the renderer can draw,
// every index between its parts in range and its bounds within reach, and only ever reports;
// the stand-in comes with exactly one line saying why.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "model/ModelLoader.h"

namespace {
// With size 3, indices 0 to 2 pass and 3 fails; -1 stands for no reference and passes only where
// noneAllowed says so. With size 0, -1 is the one value that can pass.
bool within(int index, std::size_t size, bool noneAllowed) {
  return (noneAllowed && index == -1) || (index >= 0 && static_cast<std::size_t>(index) < size);
}

// Normals come one per position, texture coordinates one per position or not at all, and indices
// in whole triangles. Indices are unsigned, so the upper bound is the only one to test.
bool drawable(const fb::ModelPrimitive& p, std::size_t materials) {
  if (p.normals.size() != p.positions.size()) return false;
  if (!p.uvs.empty() && p.uvs.size() != p.positions.size()) return false;
  if (p.indices.empty() || p.indices.size() % 3 != 0) return false;
  for (std::uint32_t index : p.indices) {
    if (index >= p.positions.size()) return false;
  }
  return within(p.material, materials, true);
}

bool consistent(const fb::Model& model) {
  for (const fb::ModelMesh& mesh : model.meshes) {
    for (const fb::ModelPrimitive& p : mesh.primitives) {
      if (!drawable(p, model.materials.size())) return false;
    }
  }
  for (const fb::ModelMaterial& material : model.materials) {
    if (!within(material.baseColorImage, model.images.size(), true)) return false;
  }
  for (const fb::ModelImage& image : model.images) {
    // Four bytes a pixel: a 2 by 3 image has to hold 24. The casts come before the product, so
    // large sides are not multiplied as int.
    if (image.rgba.size() !=
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
      return false;
    }
  }
  for (const fb::ModelNode& node : model.nodes) {
    if (!within(node.parent, model.nodes.size(), true)) return false;
    if (!within(node.mesh, model.meshes.size(), true)) return false;
    // A parent or mesh may be missing, but a listed child or an animated node has to exist.
    for (int child : node.children) {
      if (!within(child, model.nodes.size(), false)) return false;
    }
  }
  for (const fb::ModelAnimation& clip : model.animations) {
    for (const fb::ModelAnimation::Channel& channel : clip.channels) {
      if (!within(channel.node, model.nodes.size(), false)) return false;
    }
  }
  const fb::ModelBounds& b = model.bounds;
  // A NaN bound fails too, since it compares false with 1000.
  return !model.roots.empty() && !b.empty() &&
         glm::all(glm::lessThanEqual(glm::abs(b.min), glm::vec3(1000.0f))) &&
         glm::all(glm::lessThanEqual(glm::abs(b.max), glm::vec3(1000.0f)));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fb::Log log;
  const fb::Model model = fb::ModelLoader::parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", "fuzz.glb", log);
  if (!consistent(model)) __builtin_trap();
  // Zero lines and two lines trap alike.
  if (model.isStandIn() && log.count("a grey box stands in") != 1) __builtin_trap();
  return 0;
}

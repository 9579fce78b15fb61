/*
 * Turns each glTF material into the engine's, cleaning its factors and following its base colour
 * from texture to image to decoded pixels. Indices are checked at every hop, and a failure on the
 * way becomes a note and an index of -1, so the material still comes out. The cache of decoded
 * images and the pixel budget are shared by all materials of one object, which makes the result
 * depend on file order.
 */
#include "model/GltfMaterials.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/ImageDecoder.h"
#include "model/ModelFault.h"

namespace fb {

namespace {
// glTF's factors lie within 0..1; a file's odd value is brought there, a non-number is the
// default.
float unit(double value, float fallback) {
  // Infinity counts as a non-number here: 1.7 becomes 1, but an infinite value becomes the
  // fallback.
  return std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 1.0)) : fallback;
}

template <int N>
glm::vec<N, float> units(const std::vector<double>& values, glm::vec<N, float> fallback) {
  // A list of the wrong length is dropped whole, while one bad component in a list of the right
  // length falls back alone.
  if (values.size() != N) return fallback;
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = unit(values[static_cast<std::size_t>(i)], fallback[i]);
  return out;
}
}  // namespace

std::vector<ModelMaterial> GltfMaterials::read(std::vector<ModelImage>& images) {
  std::vector<ModelMaterial> materials;
  materials.reserve(gltf_.materials.size());
  for (const tinygltf::Material& m : gltf_.materials) materials.push_back(material(m, images));
  return materials;
}

ModelMaterial GltfMaterials::material(const tinygltf::Material& m,
                                      std::vector<ModelImage>& images) {
  const tinygltf::PbrMetallicRoughness& pbr = m.pbrMetallicRoughness;
  ModelMaterial out;
  out.name = m.name;
  out.baseColor = units<4>(pbr.baseColorFactor, glm::vec4(1.0f));
  out.metallic = unit(pbr.metallicFactor, 1.0f);
  out.roughness = unit(pbr.roughnessFactor, 1.0f);
  out.emissive = units<3>(m.emissiveFactor, glm::vec3(0.0f));
  // Any other mode, "MASK" included, leaves `blend` false.
  out.blend = m.alphaMode == "BLEND";
  out.doubleSided = m.doubleSided;
  out.baseColorImage = baseColorImage(m, images);
  return out;
}

int GltfMaterials::baseColorImage(const tinygltf::Material& m, std::vector<ModelImage>& images) {
  const int texture = m.pbrMetallicRoughness.baseColorTexture.index;
  if (texture < 0) return -1;
  const std::string what =
      "material '" + m.name + "': base colour texture " + std::to_string(texture);
  if (static_cast<std::size_t>(texture) >= gltf_.textures.size()) {
    notes_.push_back(what + " does not exist: its colour alone");
    return -1;
  }
  const int source = gltf_.textures[static_cast<std::size_t>(texture)].source;
  if (source < 0 || static_cast<std::size_t>(source) >= gltf_.images.size()) {
    notes_.push_back(what + ": its image " + std::to_string(source) +
                     " does not exist: its colour alone");
    return -1;
  }
  // Keyed by image, not texture, so two textures over one image share an entry. A failure is kept
  // as -1 too, so a broken image is tried and noted once, under the material that met it first.
  // The indices hold only for the `images` vector they were made with.
  auto known = decoded_.find(source);
  if (known != decoded_.end()) return known->second;
  const int index = decode(source, what + ", image " + std::to_string(source), images);
  decoded_.emplace(source, index);
  return index;
}

int GltfMaterials::decode(int source, const std::string& what, std::vector<ModelImage>& images) {
  std::string problem;
  std::optional<ModelImage> image;
  try {
    const std::vector<unsigned char> bytes =
        encoded(gltf_.images[static_cast<std::size_t>(source)], what);
    image = ImageDecoder::decode(bytes.data(), bytes.size(), pixelsLeft_, problem);
    if (!image) problem = what + ": " + problem;
  } catch (const ModelFault& fault) {
    problem = fault.what();  // a fault of the image alone: the rest of the model stands
  }
  if (!image) {
    notes_.push_back(problem + ": its colour alone");
    return -1;
  }
  // The decoder was given this same budget and refuses a larger image, which keeps the unsigned
  // subtraction from wrapping. One image of 4096 x 4096 uses it up.
  pixelsLeft_ -= static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
  images.push_back(std::move(*image));
  return static_cast<int>(images.size() - 1);
}

// The image's encoded bytes: a buffer view of the model's own, or a data URI tinygltf decoded.
std::vector<unsigned char> GltfMaterials::encoded(const tinygltf::Image& image,
                                                  const std::string& what) {
  // The view is tried first because the parser's image callback keeps no bytes in `image.image`
  // for such an image.
  if (image.bufferView >= 0) return reader_.bytes(image.bufferView, what);
  if (!image.image.empty()) return image.image;
  if (!image.uri.empty()) {
    throw ModelFault(what + " is a file of its own ('" + image.uri +
                     "'): only images inside the model are read");
  }
  throw ModelFault(what + " has no data");
}

}  // namespace fb

#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

namespace fb {

/// Reads a glTF file's accessors as the engine's types, each element checked to lie within its
/// buffer view and its buffer, and every float finite; anything else is a `ModelFault` naming
/// `what` was read (`mesh 'Body' primitive 0 positions`).
class AccessorReader {
 public:
  /// More elements than any model of the game needs, so sizes never overflow.
  static constexpr std::size_t kMostElements = std::size_t{1} << 24;

  explicit AccessorReader(const tinygltf::Model& gltf) : gltf_(gltf) {}

  /// The element count, checked to exist, for limits looked at before anything is read.
  std::size_t count(int accessor, const std::string& what) const;
  std::vector<float> scalars(int accessor, const std::string& what) const;
  std::vector<glm::vec2> vec2s(int accessor, const std::string& what) const;
  std::vector<glm::vec3> vec3s(int accessor, const std::string& what) const;
  std::vector<glm::vec4> vec4s(int accessor, const std::string& what) const;
  /// Unsigned bytes, shorts or ints, as triangle indices are stored.
  std::vector<std::uint32_t> indices(int accessor, const std::string& what) const;
  /// Bytes of a buffer view (an embedded image), checked to lie within its buffer.
  std::vector<unsigned char> bytes(int bufferView, const std::string& what) const;

 private:
  struct Elements {
    const unsigned char* first = nullptr;
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
  };

  const tinygltf::Accessor& accessor(int index, const std::string& what) const;
  const tinygltf::BufferView& view(int index, const std::string& what) const;
  Elements locate(int accessor, int type, std::initializer_list<int> componentTypes,
                  const std::string& what) const;
  template <int N>
  std::vector<glm::vec<N, float>> floats(int accessor, int type, const std::string& what) const;

  const tinygltf::Model& gltf_;
};

}  // namespace fb

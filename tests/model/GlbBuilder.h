#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fb::test {

/// Small glTF files made for the tests, a part at a time: the JSON in `json` (edit it to break
/// a file on purpose) and one binary buffer, written out as GLB bytes or as glTF's JSON with
/// the buffer in a data URI.
class GlbBuilder {
 public:
  GlbBuilder();

  nlohmann::json json;
  std::vector<std::uint8_t> bin;

  /// Bytes appended to the buffer (4-byte aligned) as a buffer view; its index.
  int view(const void* data, std::size_t size);
  /// An accessor over a whole view; its index.
  int accessor(int view, int componentType, std::size_t count, const char* type);
  int floats(const std::vector<float>& values);
  int vec2s(const std::vector<glm::vec2>& values);
  int vec3s(const std::vector<glm::vec3>& values);
  int vec4s(const std::vector<glm::vec4>& values);
  int indices(const std::vector<std::uint32_t>& values);
  int shortIndices(const std::vector<std::uint16_t>& values);

  int material(const std::string& name, const glm::vec4& baseColor);
  /// A mesh of one triangle-list primitive; `normals` and `indices` -1 for none.
  int mesh(const std::string& name, int positions, int normals, int indices, int material);
  int node(const std::string& name, int mesh = -1);
  void child(int parent, int child);
  /// A PNG as a buffer view image and a texture of it; the texture's index.
  int texture(const std::string& png);

  /// One triangle facing +z (counter-clockwise seen from +z, glTF's front) at `offset`, with
  /// its normals, in a mesh of its own; the mesh's index.
  int triangle(const std::string& name, const glm::vec3& offset = glm::vec3(0.0f),
               int material = -1);

  std::string glb() const;
  std::string gltf() const;

 private:
  nlohmann::json withBuffer(const std::string& uri) const;
};

}  // namespace fb::test

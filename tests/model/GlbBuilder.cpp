/*
 * Assembles a small glTF model in memory. The data helpers copy their values into the one binary
 * buffer, `bin`, describe them in `json` as a buffer view and an accessor, and return the index
 * that later calls take. So a model is made from the bottom up: data, then mesh, then node, then
 * the links between nodes. The buffer's own entry is added last, by glb() or gltf(), in a copy of
 * the JSON, so the builder can be edited and written out again.
 */
#include "model/GlbBuilder.h"

#include <cstring>

namespace fb::test {

namespace {
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;

// Three bytes become four digits of 6 bits; a last group of one or two bytes is filled up with
// '='. The single byte 0x4D makes the group 0x4D0000, digits 19 and 16, so "TQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= bytes[i + 2];
    out += digits[(group >> 18) & 63];
    out += digits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? digits[group & 63] : '=';
  }
  return out;
}

// The bytes go out in the machine's own order, which on a little-endian host is the order GLB asks
// for.
void appendWord(std::string& out, std::uint32_t word) {
  char bytes[4];
  std::memcpy(bytes, &word, 4);
  out.append(bytes, 4);
}
}  // namespace

GlbBuilder::GlbBuilder()
    : json({{"asset", {{"version", "2.0"}}},
            {"buffers", nlohmann::json::array()},
            {"bufferViews", nlohmann::json::array()},
            {"accessors", nlohmann::json::array()},
            {"materials", nlohmann::json::array()},
            {"meshes", nlohmann::json::array()},
            {"nodes", nlohmann::json::array()}}) {}

int GlbBuilder::view(const void* data, std::size_t size) {
  // Pads to a multiple of 4 before taking the offset, so that floats and 32-bit indices start
  // aligned: a buffer of 78 bytes grows to 80 and the new view starts there. The view's byteLength
  // leaves the padding out.
  bin.resize((bin.size() + 3) / 4 * 4, 0);
  const std::size_t offset = bin.size();
  bin.resize(offset + size);
  std::memcpy(bin.data() + offset, data, size);
  json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
  return static_cast<int>(json["bufferViews"].size() - 1);
}

int GlbBuilder::accessor(int v, int componentType, std::size_t count, const char* type) {
  // With no byteOffset the accessor starts at the view's first byte. `count` is in elements, not
  // bytes: three vec3s are 3, not 36.
  json["accessors"].push_back(
      {{"bufferView", v}, {"componentType", componentType}, {"count", count}, {"type", type}});
  return static_cast<int>(json["accessors"].size() - 1);
}

int GlbBuilder::floats(const std::vector<float>& values) {
  return accessor(view(values.data(), values.size() * sizeof(float)), kFloat, values.size(),
                  "SCALAR");
}

int GlbBuilder::vec2s(const std::vector<glm::vec2>& values) {
  return accessor(view(values.data(), values.size() * sizeof(glm::vec2)), kFloat, values.size(),
                  "VEC2");
}

int GlbBuilder::vec3s(const std::vector<glm::vec3>& values) {
  return accessor(view(values.data(), values.size() * sizeof(glm::vec3)), kFloat, values.size(),
                  "VEC3");
}

int GlbBuilder::vec4s(const std::vector<glm::vec4>& values) {
  return accessor(view(values.data(), values.size() * sizeof(glm::vec4)), kFloat, values.size(),
                  "VEC4");
}

int GlbBuilder::indices(const std::vector<std::uint32_t>& values) {
  return accessor(view(values.data(), values.size() * sizeof(std::uint32_t)), kUnsignedInt,
                  values.size(), "SCALAR");
}

int GlbBuilder::shortIndices(const std::vector<std::uint16_t>& values) {
  return accessor(view(values.data(), values.size() * sizeof(std::uint16_t)), kUnsignedShort,
                  values.size(), "SCALAR");
}

int GlbBuilder::material(const std::string& name, const glm::vec4& baseColor) {
  json["materials"].push_back(
      {{"name", name},
       {"pbrMetallicRoughness",
        {{"baseColorFactor", {baseColor.r, baseColor.g, baseColor.b, baseColor.a}}}}});
  return static_cast<int>(json["materials"].size() - 1);
}

int GlbBuilder::mesh(const std::string& name, int positions, int normals, int indexAccessor,
                     int materialIndex) {
  nlohmann::json primitive = {{"attributes", {{"POSITION", positions}}}};
  // A negative index leaves the key out altogether, which is how a test gets a file without
  // normals, indices or material.
  if (normals >= 0) primitive["attributes"]["NORMAL"] = normals;
  if (indexAccessor >= 0) primitive["indices"] = indexAccessor;
  if (materialIndex >= 0) primitive["material"] = materialIndex;
  json["meshes"].push_back({{"name", name}, {"primitives", {primitive}}});
  return static_cast<int>(json["meshes"].size() - 1);
}

int GlbBuilder::node(const std::string& name, int meshIndex) {
  nlohmann::json n = {{"name", name}};
  if (meshIndex >= 0) n["mesh"] = meshIndex;
  json["nodes"].push_back(n);
  return static_cast<int>(json["nodes"].size() - 1);
}

void GlbBuilder::child(int parent, int childIndex) {
  // The first child makes the array: push_back on a missing key turns its null into a list.
  json["nodes"][static_cast<std::size_t>(parent)]["children"].push_back(childIndex);
}

int GlbBuilder::texture(const std::string& pngBytes) {
  const int v = view(pngBytes.data(), pngBytes.size());
  // The constructor sets up no "images" or "textures"; the first push_back makes them, so a model
  // without textures has neither key.
  json["images"].push_back({{"bufferView", v}, {"mimeType", "image/png"}});
  json["textures"].push_back({{"source", json["images"].size() - 1}});
  return static_cast<int>(json["textures"].size() - 1);
}

int GlbBuilder::triangle(const std::string& name, const glm::vec3& offset, int materialIndex) {
  const int positions = vec3s(
      {offset + glm::vec3(0, 0, 0), offset + glm::vec3(1, 0, 0), offset + glm::vec3(0, 1, 0)});
  const int normals = vec3s({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
  return mesh(name, positions, normals, shortIndices({0, 1, 2}), materialIndex);
}

nlohmann::json GlbBuilder::withBuffer(const std::string& uri) const {
  nlohmann::json out = json;
  // A "buffers" entry that a test wrote itself is left as it is, so a test can name an outside
  // file there.
  if (!bin.empty() && out["buffers"].empty()) {
    nlohmann::json buffer = {{"byteLength", bin.size()}};
    if (!uri.empty()) buffer["uri"] = uri;
    out["buffers"].push_back(buffer);
  }
  return out;
}

std::string GlbBuilder::glb() const {
  std::string text = withBuffer("").dump();
  // GLB chunks are whole multiples of 4 bytes: the JSON is filled up with spaces, which a parser
  // skips, and the binary with zeros. This comes before the lengths below, which count the
  // padding.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  std::string binary(bin.begin(), bin.end());
  binary.resize((binary.size() + 3) / 4 * 4, '\0');
  std::string out = "glTF";
  appendWord(out, 2);
  // The length of the whole file: 12 bytes of file header, 8 of header for a chunk, and the padded
  // chunks. Without binary data its chunk is left out, header and all.
  appendWord(out, static_cast<std::uint32_t>(12 + 8 + text.size() +
                                             (binary.empty() ? 0 : 8 + binary.size())));
  appendWord(out, static_cast<std::uint32_t>(text.size()));
  appendWord(out, 0x4E4F534A);  // JSON
  out += text;
  if (!binary.empty()) {
    appendWord(out, static_cast<std::uint32_t>(binary.size()));
    appendWord(out, 0x004E4942);  // BIN
    out += binary;
  }
  return out;
}

std::string GlbBuilder::gltf() const {
  return withBuffer("data:application/octet-stream;base64," + base64(bin)).dump();
}

}  // namespace fb::test

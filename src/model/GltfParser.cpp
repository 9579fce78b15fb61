#include "model/GltfParser.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "model/GltfPrecheck.h"
#include "model/ModelFault.h"

namespace fb {

namespace {
constexpr std::size_t kGlbHeader = 12;

// An image in a data URI keeps its encoded bytes for `GltfMaterials`, which decodes them and
// says when it cannot. One in a buffer view is read there, through `AccessorReader`'s checks.
bool keepEncoded(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  if (image->bufferView < 0 && bytes != nullptr && size > 0)
    image->image.assign(bytes, bytes + size);
  return true;
}

// A buffer in a file of its own is refused, saying so, whatever that file holds: a model is
// one file.
tinygltf::FsCallbacks noOtherFiles() {
  tinygltf::FsCallbacks fs{};
  fs.FileExists = [](const std::string&, void*) { return true; };
  fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
  fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    *err = "only what the model's own file holds is read";
    return false;
  };
  fs.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                         void*) { return false; };
  return fs;
}

std::string firstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no reason given" : line;
}
}  // namespace

// The JSON chunk of a GLB, empty when its length runs past the file (tinygltf says so).
std::string_view GltfParser::jsonChunk(std::string_view bytes) {
  constexpr std::size_t kChunkHeader = 8;
  if (bytes.size() < kGlbHeader + kChunkHeader) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + kGlbHeader, sizeof length);
  const std::string_view rest = bytes.substr(kGlbHeader + kChunkHeader);
  return length <= rest.size() ? rest.substr(0, length) : std::string_view();
}

bool GltfParser::isBinary(std::string_view bytes) {
  return bytes.substr(0, 4) == "glTF";
}

// tinygltf says only "invalid" of a file cut short; the header says how long it should be.
void GltfParser::checkWhole(std::string_view bytes) {
  if (bytes.size() < kGlbHeader) {
    throw ModelFault("is truncated: " + std::to_string(bytes.size()) +
                     " bytes, shorter than a GLB header");
  }
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + 8, sizeof length);
  if (length > bytes.size()) {
    throw ModelFault("is truncated: " + std::to_string(bytes.size()) + " of the " +
                     std::to_string(length) + " bytes its header gives");
  }
}

tinygltf::Model GltfParser::parse(std::string_view bytes) {
  const bool binary = isBinary(bytes);
  if (binary) {
    checkWhole(bytes);
  } else {
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || bytes[first] != '{') {
      throw ModelFault("is not a glTF or GLB model");
    }
  }
  GltfPrecheck::check(binary ? jsonChunk(bytes) : bytes);
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(&keepEncoded, nullptr);
  loader.SetFsCallbacks(noOtherFiles());
  tinygltf::Model gltf;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned int>(bytes.size());
  const bool read =
      binary ? loader.LoadBinaryFromMemory(&gltf, &error, &warning, data, size)
             : loader.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), size, "");
  if (!read) throw ModelFault("is not a glTF model that can be read (" + firstLine(error) + ")");
  return gltf;
}

}  // namespace fb

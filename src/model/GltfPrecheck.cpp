/*
 * Bounds the cost of a file's JSON by scanning its raw text, then parses it and compares buffer
 * views with the declared lengths of their buffers. The order matters: the parse builds the whole
 * tree in memory, so the scan has to pass before it. Entries that are malformed in other ways are
 * skipped, not faulted.
 */
#include "model/GltfPrecheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "model/ModelFault.h"

namespace fb {

namespace {
// A whole number of the object's `key`, the fallback where it has none; none where it is
// something else, which tinygltf reports.
std::optional<std::uint64_t> count(const nlohmann::json& object, const char* key,
                                   std::optional<std::uint64_t> fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  // A negative number or a fraction, even 1.0, is not unsigned to the JSON library and gives none.
  if (!it->is_number_unsigned()) return std::nullopt;
  return it->get<std::uint64_t>();
}
}  // namespace

void GltfPrecheck::check(std::string_view json) {
  const Shape shape = shapeOf(json);
  if (shape.depth > kDeepest) {
    throw ModelFault("nests its JSON more than " + std::to_string(kDeepest) + " deep");
  }
  if (shape.values > kMostValues) {
    throw ModelFault("holds more than " + std::to_string(kMostValues) + " values in its JSON");
  }
  // With exceptions off, bad text gives a discarded value, which is not an object, so the view
  // check is skipped.
  const nlohmann::json file = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (file.is_object()) checkViews(file);
}

// Counted on the text, stopping one past a limit, before any parse takes memory for it: a
// value is an array or an object, or follows a comma.
GltfPrecheck::Shape GltfPrecheck::shapeOf(std::string_view json) {
  Shape shape;
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    // Brackets and commas inside a string are text and must not count. The escape flag keeps the
    // quote in \" from ending the string early.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // For {"a":[1,2]} the brace gives depth 1 and value 1, the bracket depth 2 and value 2, the
      // comma value 3.
      shape.depth = std::max(shape.depth, ++depth);
      ++shape.values;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',') {
      ++shape.values;
    }
    if (shape.depth > kDeepest || shape.values > kMostValues) break;
  }
  return shape;
}

void GltfPrecheck::checkViews(const nlohmann::json& file) {
  auto views = file.find("bufferViews");
  auto buffers = file.find("buffers");
  if (views == file.end() || buffers == file.end() || !views->is_array() || !buffers->is_array()) {
    return;
  }
  for (std::size_t i = 0; i < views->size(); ++i) {
    const nlohmann::json& view = (*views)[i];
    if (!view.is_object()) continue;
    const std::optional<std::uint64_t> buffer = count(view, "buffer", std::nullopt);
    const std::optional<std::uint64_t> offset = count(view, "byteOffset", 0);
    const std::optional<std::uint64_t> length = count(view, "byteLength", std::nullopt);
    if (!buffer || !offset || !length || *buffer >= buffers->size() ||
        !(*buffers)[*buffer].is_object()) {
      continue;
    }
    const std::optional<std::uint64_t> size =
        count((*buffers)[*buffer], "byteLength", std::nullopt);
    // The offset is compared first so that the subtraction cannot wrap, and the two are never
    // added, since their sum could overflow. With a size of 100 and an offset of 90, a length of
    // 20 exceeds the 10 left and faults.
    if (size && (*offset > *size || *length > *size - *offset)) {
      throw ModelFault("buffer view " + std::to_string(i) + " runs past its buffer (" +
                       std::to_string(*offset) + " + " + std::to_string(*length) + " bytes of " +
                       std::to_string(*size) + ")");
    }
  }
}

}  // namespace fb

/*
 * Reads a JSON object whose keys are paths and places the objects they name under one root. Each
 * entry is checked in full before its object is touched, and a bad one is logged and passed over
 * while the rest still apply. The grid of children is a second step, made on the layout that
 * placing the object returns.
 */
#include "scenes/UiPlacements.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "scenes/SceneKit.h"
#include "ui/RectLayout.h"

namespace fb {

namespace {
using Json = nlohmann::json;

// Gives nothing when the key is missing, the value is not two numbers, or either number lies
// outside `low` to `high`, ends included. An entry that is no object contains no key, so it fails
// here too.
std::optional<glm::vec2> pair(const Json& entry, const char* key, float low, float high) {
  if (!entry.contains(key)) return std::nullopt;
  const Json& v = entry[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    return std::nullopt;
  }
  glm::vec2 p(v[0].get<float>(), v[1].get<float>());
  if (p.x < low || p.y < low || p.x > high || p.y > high) return std::nullopt;
  return p;
}

// An entry with a `cell` (and a `spacing`) lays the object's children out in a grid of cells.
void grid(RectLayout& layout, const Json& entry, const std::string& path,
          const std::filesystem::path& file, Log& log) {
  if (!entry.contains("cell")) return;
  std::optional<glm::vec2> cell = pair(entry, "cell", 1.0f, 4000.0f);
  // Without a `spacing` the layout keeps the one it has; a value of the wrong type comes through
  // as it is and is refused by the number check below.
  const Json spacing = entry.value("spacing", Json(layout.spacing));
  if (!cell || !spacing.is_number() || spacing.get<float>() < 0.0f ||
      spacing.get<float>() > 400.0f) {
    log.error("placements: " + file.string() + ": " + path +
              " needs a cell in reference pixels and a spacing from 0 to 400: its children stay "
              "in a column");
    // Only the grid is given up: the object itself has already been placed.
    return;
  }
  layout.flow = RectLayout::Flow::Grid;
  layout.cell = *cell;
  layout.spacing = spacing.get<float>();
}

// The child named by each segment of `path` in turn, from `root`.
GameObject* follow(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  std::size_t from = 0;
  while (at && from < path.size()) {
    // "TollPanel/Title" yields "TollPanel", then "Title" from the character after the slash. An
    // empty path yields the root, and a slash at the end changes nothing.
    std::size_t slash = path.find('/', from);
    std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
    GameObject* next = nullptr;
    for (GameObject* child : at->children()) {
      if (child->name() == name) {
        next = child;
        // Among children of the same name the first wins.
        break;
      }
    }
    at = next;
    from = slash == std::string::npos ? path.size() : slash + 1;
  }
  return at;
}
}  // namespace

void UiPlacements::apply(GameObject& root, const std::filesystem::path& file, Log& log) {
  std::ifstream in(file);
  // Parsing without exceptions gives a discarded value for broken text, and a file that does not
  // open gives null; neither is an object, so both take the branch below.
  Json j = in ? Json::parse(in, nullptr, false) : Json();
  if (!j.is_object()) {
    log.error("placements: cannot read " + file.string() + " as JSON: " + root.name() +
              " is laid out in columns");
    return;
  }
  // The slash keeps a root named "Menu" from taking the entries of "MenuBar". Entries for other
  // roots are skipped without a log line, so several screens can share a file.
  const std::string prefix = root.name() + "/";
  for (const auto& [path, entry] : j.items()) {
    if (path.rfind(prefix, 0) != 0) continue;
    GameObject* o = follow(root, path.substr(prefix.size()));
    std::optional<glm::vec2> anchor = pair(entry, "anchor", 0.0f, 1.0f);
    std::optional<glm::vec2> at = pair(entry, "at", -4000.0f, 4000.0f);
    std::optional<glm::vec2> size = pair(entry, "size", 0.0f, 4000.0f);
    if (!o) {
      log.error("placements: " + file.string() + ": " + path + " names no object");
    } else if (!anchor || !at || !size) {
      log.error("placements: " + file.string() + ": " + path +
                " needs an anchor from [0, 0] to [1, 1], an at and a size in reference pixels");
    } else {
      grid(SceneKit::layout(*o, *anchor, *at, *size), entry, path, file, log);
    }
  }
}

}  // namespace fb

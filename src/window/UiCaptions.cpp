/*
 * Reads a JSON table of captions into two maps keyed by name and looks entries up in them. Damage
 * costs only its own layer: a bad file empties the table, a bad entry is skipped, a bad field
 * becomes empty or false.
 */
#include "window/UiCaptions.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace fb {

namespace {
using Json = nlohmann::json;

std::string field(const Json& entry, const char* key) {
  return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
}

std::map<std::string, UiCaptions::Entry> entries(const Json& j) {
  std::map<std::string, UiCaptions::Entry> out;
  if (!j.is_object()) return out;
  for (const auto& [name, entry] : j.items()) {
    if (!entry.is_object()) continue;
    bool iconOnly = entry.contains("iconOnly") && entry["iconOnly"].is_boolean() &&
                    entry["iconOnly"].get<bool>();
    out[name] = UiCaptions::Entry{field(entry, "caption"), field(entry, "icon"), iconOnly,
                                  field(entry, "shape")};
  }
  return out;
}
}  // namespace

UiCaptions UiCaptions::load(const std::filesystem::path& file, Log& log) {
  UiCaptions table;
  std::ifstream in(file);
  // With exceptions off, broken JSON comes back as a discarded value, which is no object and so
  // shares the branch of a file that did not open.
  Json j = in ? Json::parse(in, nullptr, false) : Json();
  if (!j.is_object()) {
    log.error("captions: cannot read " + file.string() +
              " as JSON: buttons without words of their own show none");
    return table;
  }
  if (j.contains("objects")) table.objects_ = entries(j["objects"]);
  if (j.contains("sprites")) table.sprites_ = entries(j["sprites"]);
  return table;
}

const UiCaptions::Entry& UiCaptions::find(const std::map<std::string, Entry>& in,
                                          const std::string& name) {
  // Static, because callers get a reference that must outlive this call.
  static const Entry kNone;
  auto it = in.find(name);
  return it == in.end() ? kNone : it->second;
}

}  // namespace fb

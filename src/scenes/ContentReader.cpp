/*
 * Reads JSON content files leniently: a problem is logged and counted in errors_, and the caller
 * gets a fallback instead of an exception. parse() yields the root object, and the typed readers
 * then look up their value through field(), check its type and convert it. Placements and point
 * lists are built on top of those readers. The `where` text is carried down through the calls so
 * that an error line can say which entry it concerns.
 */
#include "scenes/ContentReader.h"

#include <limits>

#include "platform/Log.h"
#include "platform/PlainFile.h"

namespace fb {

namespace {
// Static, because array() returns this by reference and the list must outlive the call.
const nlohmann::json& emptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}
}  // namespace

// Read whole first, so a directory or a FIFO under a content file's name is an error line,
// never an exception or a read that waits for ever.
std::optional<nlohmann::json> ContentReader::parse() {
  const PlainFile::Contents in = PlainFile::read(file_, PlainFile::Links::Follow);
  if (in.status != PlainFile::Status::Read) {
    ++errors_;
    log_.error(file_.string() + ": cannot be read" +
               (in.problem.empty() ? std::string() : " (" + in.problem + ")"));
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which the next test
  // catches together with a root that is a list or a plain value.
  nlohmann::json j = nlohmann::json::parse(in.bytes, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    ++errors_;
    log_.error(file_.string() + ": is not a JSON object");
    return std::nullopt;
  }
  return j;
}

void ContentReader::error(const std::string& where, const std::string& field,
                          const std::string& problem) {
  ++errors_;
  std::string line = file_.string() + ": ";
  if (!where.empty()) line += where + ": ";
  if (!field.empty()) line += "field '" + field + "': ";
  log_.error(line + problem);
}

// The pointer refers into `j`, so it is valid only while that document lives unchanged. A `j` that
// is no object counts as lacking the field. A field set to JSON null is found, so the typed
// readers report it as a wrong type, even when it is optional.
const nlohmann::json* ContentReader::field(const nlohmann::json& j, const char* name,
                                           const std::string& where, bool required) {
  if (j.is_object()) {
    auto it = j.find(name);
    if (it != j.end()) return &*it;
  }
  if (required) error(where, name, "is missing");
  return nullptr;
}

int ContentReader::integer(const nlohmann::json& j, const char* name, const std::string& where,
                           int fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  // The range is checked as long long before narrowing: 3000000000 is a whole number but does not
  // fit an int, so it is reported. A value written 5.0 is stored as floating point and is refused
  // too.
  if (!f->is_number_integer() || f->get<long long>() < std::numeric_limits<int>::min() ||
      f->get<long long>() > std::numeric_limits<int>::max()) {
    error(where, name, "expected a whole number");
    return fallback;
  }
  return f->get<int>();
}

float ContentReader::number(const nlohmann::json& j, const char* name, const std::string& where,
                            float fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!f->is_number()) {
    error(where, name, "expected a number");
    return fallback;
  }
  return f->get<float>();
}

std::string ContentReader::text(const nlohmann::json& j, const char* name, const std::string& where,
                                const std::string& fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!f->is_string()) {
    error(where, name, "expected a text");
    return fallback;
  }
  return f->get<std::string>();
}

// A flag is always optional: leaving it out gives the fallback silently, while a wrong type, such
// as 1 for true, is reported.
bool ContentReader::flag(const nlohmann::json& j, const char* name, const std::string& where,
                         bool fallback) {
  const nlohmann::json* f = field(j, name, where, false);
  if (!f) return fallback;
  if (!f->is_boolean()) {
    error(where, name, "expected true or false");
    return fallback;
  }
  return f->get<bool>();
}

glm::vec3 ContentReader::vec3(const nlohmann::json& j, const char* name, const std::string& where,
                              glm::vec3 fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  // The array and size tests must stay ahead of the element tests, as indexing a const list past
  // its end is undefined.
  if (!f->is_array() || f->size() != 3 || !(*f)[0].is_number() || !(*f)[1].is_number() ||
      !(*f)[2].is_number()) {
    error(where, name, "expected three numbers [x, y, z]");
    return fallback;
  }
  return glm::vec3((*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>());
}

// The second number is a z on the ground plane but lands in the result's y.
glm::vec2 ContentReader::vec2(const nlohmann::json& j, const char* name, const std::string& where,
                              glm::vec2 fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number()) {
    error(where, name, "expected two numbers [x, z]");
    return fallback;
  }
  return glm::vec2((*f)[0].get<float>(), (*f)[1].get<float>());
}

// Never fails: a missing or mistyped list becomes the shared empty one, so callers can loop over
// the result directly. Otherwise the reference points into `j` and must not outlive it.
const nlohmann::json& ContentReader::array(const nlohmann::json& j, const char* name,
                                           const std::string& where, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return emptyArray();
  if (!f->is_array()) {
    error(where, name, "expected a list");
    return emptyArray();
  }
  return *f;
}

Placement ContentReader::placement(const nlohmann::json& j, const std::string& where) {
  Placement p;
  p.position = vec3(j, "position", where, p.position);
  p.yaw = number(j, "yaw", where, 0.0f, false);
  return p;
}

std::vector<Placement> ContentReader::placements(const nlohmann::json& j, const char* name,
                                                 const std::string& where,
                                                 const std::string& item) {
  std::vector<Placement> out;
  const nlohmann::json& list = array(j, name, where, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Labels count from 1: with `where` "level 2" and `item` "stop", index 0 is reported as "level
    // 2: stop 1". A broken entry still adds a placement, so later entries keep their positions.
    out.push_back(placement(list[i], where + ": " + item + " " + std::to_string(i + 1)));
  }
  return out;
}

// One bad point discards the whole list, including the points already read, and ends the loop, so
// only the first bad point is reported. Callers see the same empty result as for an empty list.
std::vector<glm::vec3> ContentReader::points(const nlohmann::json& j, const char* name,
                                             const std::string& where) {
  std::vector<glm::vec3> out;
  const nlohmann::json& list = array(j, name, where);
  for (const nlohmann::json& point : list) {
    if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
        !point[2].is_number()) {
      error(where, name, "expected a list of [x, y, z] points");
      return {};
    }
    out.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
  }
  return out;
}

}  // namespace fb

/*
 * Parses a content file and hands out its fields checked, so callers never touch a JSON value of
 * the wrong type through these readers. Callers run parse() first and then pass the resulting
 * object, or parts of it, to the typed readers. Those look the name up with field(), test type and
 * range, and on a fault call error() and return the caller's fallback. The error count grows
 * across all these calls, so it is complete once the last field has been read.
 */
#include "content/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/ModelName.h"
#include "content/RepeatedKeys.h"
#include "engine/Log.h"
#include "store/PlainFile.h"

namespace fb {

namespace {
// Static because array() returns a reference, which must still be valid after the call when there
// is no list to point at.
const nlohmann::json& emptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}

// A number the game can compute with: JSON holds doubles beyond what a float can hold.
bool fitsAFloat(const nlohmann::json& n) {
  // The largest float is about 3.4e38, so 1e39 is a valid JSON number that is refused here.
  return std::abs(n.get<double>()) <= std::numeric_limits<float>::max();
}

// A coordinate the physics and the lane search can work with: a square of it stays finite.
bool inWorld(const nlohmann::json& n) {
  // The type test has to come first, as get<double>() throws on a text. The bound itself is
  // allowed, and its square, 1e10, is far below the largest float.
  return n.is_number() && std::abs(n.get<double>()) <= ContentReader::kWorldBound;
}

// JSON keeps a whole number above the largest signed 64-bit one as unsigned: read signed, the
// largest unsigned one would be -1.
bool fitsInt(const nlohmann::json& n) {
  // 3000000000 is refused as above the largest int. So is 12.0, which the JSON library stores as a
  // floating-point number and not as an integer.
  if (n.is_number_unsigned()) {
    return n.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  return n.is_number_integer() && n.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
         n.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

const std::string& withinTheWorld() {
  static const std::string text = " within " +
                                  std::to_string(static_cast<int>(ContentReader::kWorldBound)) +
                                  " m of the origin";
  return text;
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
  RepeatedKeys repeated;
  // The library keeps the last of two equal keys without any notice, so the callback collects
  // repeats while parsing. With exceptions off, a syntax error gives a discarded value, tested
  // next, instead of a throw.
  nlohmann::json j = nlohmann::json::parse(
      in.bytes,
      [&repeated](int, RepeatedKeys::Event event, nlohmann::json& parsed) {
        return repeated.take(event, parsed);
      },
      /*allow_exceptions=*/false);
  // A valid file whose top level is a list or a plain value is refused too, so callers can use
  // find() and items() on the result.
  if (j.is_discarded() || !j.is_object()) {
    ++errors_;
    log_.error(file_.string() + ": is not a JSON object");
    return std::nullopt;
  }
  // A repeated key counts as an error, but the file is still used.
  for (const auto& [where, key] : repeated.found()) {
    error(where, key, "is given twice in one object; the last one is read");
  }
  return j;
}

// The size is tested as well as the numbers, so callers may index the coordinates without checking
// again.
bool ContentReader::isPoint(const nlohmann::json& j, std::size_t size) {
  return j.is_array() && j.size() == size && std::all_of(j.begin(), j.end(), inWorld);
}

// Empty parts are left out of the line. With where "bus 2" and field "mass" it reads: file, "bus
// 2", "field 'mass'", then the problem.
void ContentReader::error(const std::string& where, const std::string& field,
                          const std::string& problem) {
  ++errors_;
  std::string line = file_.string() + ": ";
  if (!where.empty()) line += where + ": ";
  if (!field.empty()) line += "field '" + field + "': ";
  log_.error(line + problem);
}

// The pointer leads into j and lives no longer than j does. A j that is no object counts as
// lacking the field, so a stray number in a list of objects is reported as missing fields and does
// not throw. A JSON null counts as present and is left to the caller's type test.
const nlohmann::json* ContentReader::field(const nlohmann::json& j, const char* name,
                                           const std::string& where, bool required) {
  if (j.is_object()) {
    auto it = j.find(name);
    if (it != j.end()) return &*it;
  }
  if (required) error(where, name, "is missing");
  return nullptr;
}

// As in the other typed readers, required governs just the line about a missing field; a field
// that is present but wrong is reported even when it is optional.
int ContentReader::integer(const nlohmann::json& j, const char* name, const std::string& where,
                           int fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!fitsInt(*f)) {
    error(where, name, "expected a whole number");
    return fallback;
  }
  return f->get<int>();
}

float ContentReader::number(const nlohmann::json& j, const char* name, const std::string& where,
                            float fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!f->is_number() || !fitsAFloat(*f)) {
    // The two messages tell a number too large for a float from a value that is no number at all.
    error(where, name, f->is_number() ? "expected a finite number" : "expected a number");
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

// A flag is always optional: absence gives the fallback with no error line. The numbers 0 and 1
// are not taken for false and true.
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
  if (!isPoint(*f, 3)) {
    error(where, name, "expected three numbers [x, y, z]" + withinTheWorld());
    return fallback;
  }
  return glm::vec3((*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>());
}

glm::vec2 ContentReader::vec2(const nlohmann::json& j, const char* name, const std::string& where,
                              glm::vec2 fallback, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return fallback;
  if (!isPoint(*f, 2)) {
    error(where, name, "expected two numbers [x, z]" + withinTheWorld());
    return fallback;
  }
  return glm::vec2((*f)[0].get<float>(), (*f)[1].get<float>());
}

// Returns a reference into j, or to the shared empty list, so callers can loop over it without a
// null check but must keep j alive meanwhile.
const nlohmann::json& ContentReader::array(const nlohmann::json& j, const char* name,
                                           const std::string& where, bool required) {
  const nlohmann::json* f = field(j, name, where, required);
  if (!f) return emptyArray();
  if (!f->is_array()) {
    error(where, name, "expected a list");
    return emptyArray();
  }
  // A list that is too long is dropped whole, not cut to the first kMostEntries, so no half-read
  // level results.
  if (f->size() > kMostEntries) {
    error(where, name,
          "has " + std::to_string(f->size()) + " entries, at most " + std::to_string(kMostEntries) +
              ": none of them is read");
    return emptyArray();
  }
  return *f;
}

// Each field falls back by itself, so a placement with a bad position still keeps its yaw and
// model. An empty model means none was named.
Placement ContentReader::placement(const nlohmann::json& j, const std::string& where) {
  Placement p;
  p.position = vec3(j, "position", where, p.position);
  p.yaw = number(j, "yaw", where, 0.0f, false);
  p.model = model(j, where, "");
  return p;
}

std::string ContentReader::model(const nlohmann::json& j, const std::string& where,
                                 const std::string& fallback) {
  std::string name = text(j, "model", where, fallback, false);
  // The fallback is accepted without looking it up, which lets an empty fallback through for an
  // absent field without an error line.
  if (name == fallback || ModelName::exists(name)) return name;
  std::string instead = fallback.empty() ? "its kind's model" : fallback;
  error(where, "model",
        "names no model of " + ModelName::dir().string() + " ('" + name + "'); using " + instead);
  return fallback;
}

std::vector<Placement> ContentReader::placements(const nlohmann::json& j, const char* name,
                                                 const std::string& where,
                                                 const std::string& item) {
  std::vector<Placement> out;
  const nlohmann::json& list = array(j, name, where, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Items are counted from 1 here, so the first entry is named "<item> 1".
    out.push_back(placement(list[i], where + ": " + item + " " + std::to_string(i + 1)));
  }
  return out;
}

// One bad point empties the whole list, and just the first one is reported. Callers therefore get
// each point of the file in order or none, never a path with a gap.
std::vector<glm::vec3> ContentReader::points(const nlohmann::json& j, const char* name,
                                             const std::string& where) {
  std::vector<glm::vec3> out;
  const nlohmann::json& list = array(j, name, where);
  for (const nlohmann::json& point : list) {
    if (!isPoint(point, 3)) {
      error(where, name, "expected a list of [x, y, z] points" + withinTheWorld());
      return {};
    }
    out.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
  }
  return out;
}

}  // namespace fb

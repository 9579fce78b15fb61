/*
 * Keeps typed key-value pairs in a map and carries them to and from a JSON file, where each value
 * is a one-member object naming its type, such as {"coins": {"int": 5}}. The constructor loads the
 * file; after that, lookups and changes touch only the map until `apply` writes all of it out.
 * Loading is all or nothing: one entry that does not decode empties the map and has the file
 * renamed out of the way. Failed loads and writes go to the log.
 */
#include "sdk/java/MakerPreferenceFile.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "store/PlainFile.h"

namespace fb {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Floats go as their shortest exact text, so NaN and the infinities survive too.
std::string floatText(float value) {
  // The shortest form of a float, such as -1.1754944e-38, is far below 32 characters, so to_chars
  // cannot run out of room and its error code is not checked.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// The whole text must be one number: "1.5" gives 1.5, while "1.5x" and an empty text give nothing.
std::optional<float> floatFrom(const std::string& text) {
  float value = 0.0f;
  auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The type is stored beside the value because a bare JSON number would not tell the int 1 from the
// float 1.
Json toJson(const MakerPreferenceFile::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Json{{"int", *i}};
  if (const auto* f = std::get_if<float>(&value)) return Json{{"float", floatText(*f)}};
  return Json{{"string", std::get<std::string>(value)}};
}

std::optional<MakerPreferenceFile::Value> fromJson(const Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const auto first = entry.begin();
  const std::string& type = first.key();
  const Json& value = first.value();
  if (type == "int" && value.is_number_integer()) {
    // Taken at 64 bits first, so 2147483648 is refused by the range check instead of being
    // narrowed to a negative int.
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(n);
  }
  if (type == "float" && value.is_string()) {
    if (std::optional<float> f = floatFrom(value.get<std::string>())) return *f;
    return std::nullopt;
  }
  if (type == "string" && value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

MakerPreferenceFile::MakerPreferenceFile(Log& log, std::optional<fs::path> file)
    : log_(log), file_(std::move(file)) {
  if (file_) load();
}

// The pointer leads into the map: a later `put` on the same key changes what it shows, and
// `remove` or `clear` leaves it dangling.
const MakerPreferenceFile::Value* MakerPreferenceFile::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// An existing key may change type here, since the new value replaces the whole variant.
void MakerPreferenceFile::put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void MakerPreferenceFile::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

// A link, a directory or a FIFO where the file should be is set aside like a broken file: never
// followed, never waited on, and out of the way of the next apply.
void MakerPreferenceFile::load() {
  const PlainFile::Contents contents = PlainFile::read(*file_, PlainFile::Links::Refuse);
  // No file yet is an ordinary start: the map stays empty and nothing is logged.
  if (contents.status == PlainFile::Status::Missing) return;
  if (contents.status == PlainFile::Status::Refused) {
    setAside(contents.problem);
    return;
  }
  // With exceptions turned off, broken text comes back as a discarded value, which the next test
  // catches; an empty file ends there too.
  Json document = Json::parse(contents.bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    setAside("it is not a JSON object of values");
    return;
  }
  for (const auto& [key, entry] : document.items()) {
    std::optional<Value> value = fromJson(entry);
    if (!value) {
      // Entries before the bad one are already in the map and must go, or the store would start
      // half filled.
      values_.clear();
      setAside("its value for '" + key + "' is not an int, a float or a string");
      return;
    }
    values_.emplace(key, std::move(*value));
  }
}

void MakerPreferenceFile::setAside(const std::string& problem) {
  fs::path aside = *file_;
  aside += ".corrupt";
  std::error_code error;
  // An ordinary file left under the ".corrupt" name earlier is replaced. A failed rename only
  // changes the wording of the log line.
  fs::rename(*file_, aside, error);
  log_.error("AppPreferences: " + file_->string() + " cannot be read (" + problem + "); " +
             (error ? "it could not be moved aside" : "it was moved to " + aside.string()) +
             " and the store starts empty");
}

void MakerPreferenceFile::apply() {
  if (!file_) return;
  // Starting from an object makes an empty store write {} rather than null, which `load` would
  // refuse.
  Json document = Json::object();
  for (const auto& [key, value] : values_) document[key] = toJson(value);
  std::error_code made;
  fs::create_directories(file_->parent_path(), made);
  std::string error;
  if (PlainFile::replace(*file_, document.dump(2) + "\n", error)) return;
  log_.error("AppPreferences: cannot write " + file_->string() + " (" + error +
             "); the values stay in memory for this run");
}

}  // namespace fb

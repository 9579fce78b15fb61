/*
 * Keeps a stack of the objects and arrays the parse is currently inside, so a key is compared only
 * with those of its own object and its place can be spelled out from the levels around it.
 */
#include "content/RepeatedKeys.h"

namespace fb {

bool RepeatedKeys::take(Event event, const nlohmann::json& parsed) {
  if (event == Event::object_start || event == Event::array_start) {
    open_.emplace_back().array = event == Event::array_start;
  } else if (event == Event::object_end || event == Event::array_end) {
    open_.pop_back();
    // Counted only once closed: inside an array's second entry the count is still 1, and place()
    // writes "[2]".
    if (!open_.empty() && open_.back().array) ++open_.back().count;
  } else if (event == Event::key) {
    Open& object = open_.back();
    object.key = parsed.get<std::string>();
    if (!object.keys.insert(object.key).second) found_.emplace_back(place(), object.key);
  } else if (event == Event::value && !open_.empty() && open_.back().array) {
    ++open_.back().count;
  }
  return true;
}

// Entries are numbered from 1, as the loader's error lines number them.
std::string RepeatedKeys::place() const {
  std::string at;
  // Leaves out the innermost level, the object holding the repeated key; at the root the place is
  // empty.
  for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
    const Open& o = open_[i];
    at += o.array ? "[" + std::to_string(o.count + 1) + "]" : (at.empty() ? "" : ".") + o.key;
  }
  return at;
}

}  // namespace fb

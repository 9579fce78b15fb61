#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fb {

/// Follows a parse and notes every key given twice in one object, where the parser would let
/// the last one win without a word.
class RepeatedKeys {
 public:
  using Event = nlohmann::json::parse_event_t;

  /// The parser's callback: keeps everything.
  bool take(Event event, const nlohmann::json& parsed);
  /// Each repeated key, after where its object is in the file ("modes[1].levels[4]").
  const std::vector<std::pair<std::string, std::string>>& found() const { return found_; }

 private:
  struct Open {
    bool array = false;
    /// Array: the entries already read. Object: its keys so far and the latest.
    std::size_t count = 0;
    std::string key;
    std::set<std::string> keys;
  };
  std::string place() const;

  std::vector<Open> open_;
  std::vector<std::pair<std::string, std::string>> found_;
};

}  // namespace fb

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// A script line's words: split at spaces, with `"..."` keeping spaces and `#` in one word
/// (`\"` and `\\` inside), and everything from an unquoted `#` on being a comment.
struct ScriptWord {
  std::string text;
  bool quoted = false;
};

class ScriptWords {
 public:
  /// The words of `line`, or nullopt with `error` set when a quote is left open.
  static std::optional<std::vector<ScriptWord>> split(std::string_view line, std::string& error);

 private:
  static bool readQuoted(std::string_view line, std::size_t& i, std::string& out);
};

}  // namespace fb

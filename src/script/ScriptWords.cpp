/*
 * Cuts one script line into words in a single left-to-right pass. `split` and `readQuoted` share
 * one index, so scanning resumes just past a closing quote.
 */
#include "script/ScriptWords.h"

namespace fb {

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

std::optional<std::vector<ScriptWord>> ScriptWords::split(std::string_view line,
                                                          std::string& error) {
  std::vector<ScriptWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    // A `#` also ends an unquoted word, so `load#x` gives just `load`.
    if (line[i] == '#') break;
    ScriptWord word;
    if (line[i] == '"') {
      word.quoted = true;
      // An empty pair of quotes still gives a word, with empty text and `quoted` set.
      if (!readQuoted(line, i, word.text)) {
        error = "a quote is not closed";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !isSpace(line[i]) && line[i] != '#') word.text += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

// On entry `i` is at the opening quote; on success it is just past the closing one.
bool ScriptWords::readQuoted(std::string_view line, std::size_t& i, std::string& out) {
  for (++i; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      ++i;
      return true;
    }
    // Any other backslash is kept: `\n` stays two characters.
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
      c = line[++i];
    out += c;
  }
  return false;
}

}  // namespace fb

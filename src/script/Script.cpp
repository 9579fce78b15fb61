/*
 * Turns script text into a list of checked commands, stopping at the first bad line. load() reads
 * the whole file and passes it to parse(), which numbers the lines and gives each to readLine();
 * that splits off the time and leaves the rest to ScriptLineReader. Blank lines are counted too,
 * so reported numbers match the file.
 */
#include "script/Script.h"

#include <fstream>
#include <sstream>

#include "script/NumberParser.h"
#include "script/ScriptLineReader.h"
#include "script/ScriptWords.h"

namespace fb {

namespace {
// A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
std::string seconds(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::string text(size, '\0');
  // Binary mode keeps line ends untranslated, so the bytes read match the size asked for.
  std::ifstream in(file, std::ios::binary);
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return text;
}

std::string joined(const std::vector<ScriptWord>& words) {
  std::string text;
  for (const ScriptWord& w : words) {
    if (!text.empty()) text += ' ';
    text += w.quoted ? '"' + w.text + '"' : w.text;
  }
  return text;
}

// Nullopt means a bad line only when `error` is set; with `error` empty the line held no command
// and parse() skips it.
std::optional<ScriptCommand> readLine(std::string_view line, double earliest,
                                      const ClassRegistry* classes, std::string& error) {
  std::optional<std::vector<ScriptWord>> words = ScriptWords::split(line, error);
  if (!words || words->empty()) return std::nullopt;
  const std::string& timeWord = words->front().text;
  std::optional<double> time = NumberParser::real(timeWord);
  if (!time || *time < 0.0) {
    error = "bad time '" + timeWord + "': expected seconds of game time, 0 or more";
    return std::nullopt;
  }
  // Equal times are allowed: after a line at 2, another at 2 passes and one at 1.5 is refused.
  if (*time < earliest) {
    error = "time " + seconds(*time) + " comes before the previous line's " + seconds(earliest) +
            ": lines must be in time order";
    return std::nullopt;
  }
  // timeWord refers into `words`, so it must not be used after this erase.
  words->erase(words->begin());
  std::optional<ScriptCommand> command = ScriptLineReader::read(*words, classes, error);
  if (!command) return std::nullopt;
  command->time = *time;
  command->text = joined(*words);
  return command;
}
}  // namespace

std::optional<Script> Script::parse(std::string_view text, const std::string& source,
                                    std::string& error, const ClassRegistry* classes) {
  Script script;
  script.source_ = source;
  int number = 0;
  double earliest = 0.0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::string problem;
    std::optional<ScriptCommand> command = readLine(line, earliest, classes, problem);
    if (!problem.empty()) {
      error = source + ":" + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    if (!command) continue;  // blank or only a comment
    command->line = number;
    earliest = command->time;
    script.commands_.push_back(std::move(*command));
  }
  return script;
}

std::optional<Script> Script::load(const std::filesystem::path& file, std::string& error,
                                   const ClassRegistry* classes) {
  std::optional<std::string> text = readFile(file);
  if (!text) {
    error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  return parse(*text, file.string(), error, classes);
}

}  // namespace fb

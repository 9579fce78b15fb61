#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/ScriptCommand.h"
#include "script/ScriptWords.h"

namespace fb {

/// Turns the words after a line's time into a command, checking the verb, the number of words,
/// pref types and numbers. Names are not looked up here, but for a call's operation among
/// `classes`, when given, to check its argument.
class ScriptLineReader {
 public:
  /// `words` starts at the verb; nullopt with `error` set when the line is bad.
  static std::optional<ScriptCommand> read(const std::vector<ScriptWord>& words,
                                           const ClassRegistry* classes, std::string& error);

 private:
  static std::optional<ScriptCommand> call(const std::vector<ScriptWord>& words,
                                           const ClassRegistry* classes, std::string& error);
  static std::optional<ScriptCommand> setPref(const std::vector<ScriptWord>& words,
                                              std::string& error);
  static std::optional<ScriptCommand> drive(const std::vector<ScriptWord>& words,
                                            std::string& error);
  static std::optional<ScriptCommand> resize(const std::vector<ScriptWord>& words,
                                             std::string& error);
  static std::optional<ScriptCommand> mouse(Verb verb, const std::vector<ScriptWord>& words,
                                            std::string& error);
  static std::optional<ScriptCommand> dump(const std::vector<ScriptWord>& words);
};

}  // namespace fb

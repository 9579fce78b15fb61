#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptCommand.h"

namespace fb {

/// A headless run's script: lines of `<seconds> <verb> <args>` in time order. Every line is
/// checked when the script is read, so a bad one stops the run before the game starts.
class Script {
 public:
  /// The checked lines of `text`, or nullopt with `error` set to "SOURCE:LINE: problem". A call
  /// of an operation of `classes` with an argument it cannot take is a bad line.
  static std::optional<Script> parse(std::string_view text, const std::string& source,
                                     std::string& error, const ClassRegistry* classes = nullptr);
  static std::optional<Script> load(const std::filesystem::path& file, std::string& error,
                                    const ClassRegistry* classes = nullptr);

  const std::vector<ScriptCommand>& commands() const { return commands_; }
  /// The name error lines give the script (its path as given).
  const std::string& source() const { return source_; }

 private:
  std::string source_;
  std::vector<ScriptCommand> commands_;
};

}  // namespace fb

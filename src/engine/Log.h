#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// One line of the game's log, kept verbatim (colour mark-up included).
struct LogLine {
  enum class Level { Info, Error };
  Level level = Level::Info;
  std::string text;
};

/// The engine log: single lines, kept in memory for tests and handed to a sink (the headless
/// runner prints them). Only the newest `kKeep` lines are kept so a long run does not grow.
/// Everything but `post` belongs to the main thread.
class Log {
 public:
  static constexpr std::size_t kKeep = 20000;
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string_view text);
  void error(std::string_view text);
  /// From any thread (an SDK's worker): the line joins the log at the start of the next frame,
  /// or at shutdown, in the order posted.
  void post(LogLine::Level level, std::string text);
  /// Moves the posted lines into the log (the engine does it on the main thread).
  void deliverPosted();

  void setSink(Sink sink) { sink_ = std::move(sink); }
  const std::deque<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  std::size_t count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  void add(LogLine::Level level, std::string_view text);

  std::deque<LogLine> lines_;
  Sink sink_;
  std::mutex postedMutex_;
  std::vector<LogLine> posted_;
  std::vector<LogLine> delivering_;
};

}  // namespace fb

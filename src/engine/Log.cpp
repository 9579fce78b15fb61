/*
 * Stores log lines on the main thread and gathers those of other threads under a mutex until
 * deliverPosted moves them over. Both routes end in add, which trims the history and calls the
 * sink.
 */
#include "engine/Log.h"

namespace fb {

void Log::info(std::string_view text) {
  add(LogLine::Level::Info, text);
}

void Log::error(std::string_view text) {
  add(LogLine::Level::Error, text);
}

void Log::post(LogLine::Level level, std::string text) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(LogLine{level, std::move(text)});
}

void Log::deliverPosted() {
  {
    std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return;
    // The swap leaves posted_ empty, so lines posted during delivery wait for the next call.
    delivering_.swap(posted_);
  }
  // Added outside the lock: a sink may be slow, and a worker must never wait on it.
  for (const LogLine& line : delivering_) add(line.level, line.text);
  delivering_.clear();
}

void Log::add(LogLine::Level level, std::string_view text) {
  if (lines_.size() == kKeep) lines_.pop_front();
  lines_.push_back(LogLine{level, std::string(text)});
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

std::size_t Log::count(std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& line : lines_) {
    // A line counts once, however often it holds the fragment.
    if (line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace fb

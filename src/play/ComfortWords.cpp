/*
 * Turns three counts of harsh moments into one phrase: a single kind gets its full name, while
 * several kinds get a total followed by their short names.
 */
#include "play/ComfortWords.h"

#include <array>

namespace fb {

namespace {
struct Kind {
  int count;
  const char* alone;  // the words for this kind with no other
  const char* among;  // and among others
};

std::string counted(int count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}
}  // namespace

std::string ComfortWords::of(int hardStarts, int harshStops, int sharpTurns) {
  const std::array<Kind, 3> kinds = {Kind{hardStarts, "hard start", "start"},
                                     Kind{harshStops, "harsh stop", "stop"},
                                     Kind{sharpTurns, "sharp turn", "turn"}};
  int total = 0;
  int present = 0;
  // Counts of 1, 0 and 4 give a total of 5 and 2 kinds present, which ends as "5 harsh: 1 start, 4
  // turns".
  for (const Kind& kind : kinds) {
    total += kind.count;
    present += kind.count > 0 ? 1 : 0;
  }
  if (total == 0) return "no harsh moments";
  std::string words;
  for (const Kind& kind : kinds) {
    if (kind.count == 0) continue;
    if (present == 1) return counted(kind.count, kind.alone);
    words += (words.empty() ? "" : ", ") + counted(kind.count, kind.among);
  }
  return std::to_string(total) + " harsh: " + words;
}

}  // namespace fb

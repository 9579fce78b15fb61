#pragma once

#include <string>

namespace fb {

/// The complete panel's words for a ride's harsh moments, naming their kinds so that a player
/// learns what to drive more gently: "no harsh moments", "2 hard starts", "3 harsh: 2 starts,
/// 1 stop".
class ComfortWords {
 public:
  static std::string of(int hardStarts, int harshStops, int sharpTurns);
};

}  // namespace fb

/*
 * Maps a play state to its name; a value outside the enumerators gives "InGame".
 */
#include "play/GameStatus.h"

namespace fb {

const char* toString(GameStatus status) {
  switch (status) {
    case GameStatus::InGame:
      return "InGame";
    case GameStatus::Pause:
      return "Pause";
    case GameStatus::GameOver:
      return "GameOver";
  }
  return "InGame";
}

}  // namespace fb

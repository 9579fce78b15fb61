#pragma once

#include <cstdint>

namespace fb {

/// The play state of the running level.
enum class GameStatus : std::int32_t { InGame = 0, Pause = 1, GameOver = 2 };

const char* toString(GameStatus status);

}  // namespace fb

#pragma once

#include "audio/AudioPool.h"

namespace fb {

/// A driving scene's pool record, one per sound id in the GameplaySoundController.
struct GameAudioPool final : AudioPool {};

}  // namespace fb

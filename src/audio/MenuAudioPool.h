#pragma once

#include "audio/AudioPool.h"

namespace fb {

/// The main menu's pool record, one per sound id in the MenuSoundController.
struct MenuAudioPool final : AudioPool {};

}  // namespace fb

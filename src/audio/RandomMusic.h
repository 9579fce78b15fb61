#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "sound/AudioSource.h"

namespace fb {

/// Starts one of a controller's music clips, picked with the game's seeded random numbers, on
/// its music source (which loops or not by its own setting).
class RandomMusic {
 public:
  /// No source or no clip writes one error line naming `owner`; nothing plays.
  static void start(const Ref<AudioSource>& source,
                    const std::vector<std::shared_ptr<const AudioClip>>& clips, const char* owner);
};

}  // namespace fb

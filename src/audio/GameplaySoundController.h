#pragma once

#include "audio/AudioLibrary.h"
#include "platform/Component.h"

namespace fb {

/// The sound controller of a driving scene: a pool per sound id, the music, and the volumes the
/// progress store holds and announces.
class GameplaySoundController : public Behaviour<GameplaySoundController> {
 public:
  static ClassInfo describe();
  /// The published controller, or one found in the loaded scenes; nullptr when there is none.
  static GameplaySoundController* instance();

  void playFromPool(AudioLibrary audioType);
};

}  // namespace fb

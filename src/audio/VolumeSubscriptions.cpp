/*
 * Keeps a pair of subscription ids, where 0 stands for not subscribed.
 */
#include "audio/VolumeSubscriptions.h"

#include "progress/DataController.h"

namespace fb {

void VolumeSubscriptions::subscribe(std::function<void(float)> sfx,
                                    std::function<void(float)> music) {
  // Drops any earlier pair first, since overwriting its ids would leave those callbacks
  // registered.
  unsubscribe();
  sfx_ = DataController::subscribeSfxVolumeChanged(std::move(sfx));
  music_ = DataController::subscribeMusicVolumeChanged(std::move(music));
}

void VolumeSubscriptions::unsubscribe() {
  if (sfx_ != 0) DataController::unsubscribeSfxVolumeChanged(sfx_);
  if (music_ != 0) DataController::unsubscribeMusicVolumeChanged(music_);
  // Cleared so that a second call does nothing.
  sfx_ = music_ = 0;
}

}  // namespace fb

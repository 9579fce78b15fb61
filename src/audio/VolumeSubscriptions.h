#pragma once

#include <functional>

namespace fb {

/// A controller's two subscriptions to the progress store's volume notifications, held while
/// the controller is enabled.
class VolumeSubscriptions {
 public:
  void subscribe(std::function<void(float)> sfx, std::function<void(float)> music);
  void unsubscribe();

 private:
  int sfx_ = 0;
  int music_ = 0;
};

}  // namespace fb

#pragma once

namespace fb {

/// When the air brake lets out its hiss: once each time the bus comes to a stop, after braking
/// down from a real speed or when the game holds it still, and not again until it has driven off.
class StopHiss {
 public:
  /// Above this the bus is on its way and the next stop hisses.
  static constexpr float kMovingSpeed = 2.0f;
  /// Below this the bus has stopped.
  static constexpr float kStoppedSpeed = 0.3f;

  /// True on the frame the hiss plays.
  bool update(float speed, bool braking, bool frozen);

 private:
  bool armed_ = false;
  bool braked_ = false;
};

}  // namespace fb

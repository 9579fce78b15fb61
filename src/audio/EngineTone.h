#pragma once

namespace fb {

struct DriveSoundState;

/// The engine loop's pitch and loudness for what the engine does: the clip is a diesel at idle,
/// played faster as the revs rise (less than in proportion, so the top of the range still sounds
/// like an engine) and louder as it rises and pulls. An engine that reports no revs is heard
/// from the bus's speed and the driver's throttle instead, revving a little as it pulls away.
struct EngineTone {
  float pitch = 1.0f;
  float volume = 0.0f;

  static EngineTone of(const DriveSoundState& state);
  /// How far the revs are between idle and the top, 0 to 1.
  static float revs(const DriveSoundState& state);
};

}  // namespace fb

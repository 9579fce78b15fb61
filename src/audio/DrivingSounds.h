#pragma once

#include "audio/DriveSoundState.h"
#include "audio/StopHiss.h"
#include "audio/TrafficSounds.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "sound/AudioSource.h"

namespace fb {

/// The sounds of driving, heard from a `DriveSoundState` each frame: the engine loop's pitch and
/// loudness, a clunk at each gear shift, the air brake's hiss once per stop, the doors opening
/// and closing, the tyres squealing when the bus slides or turns hard, the indicator's tick and
/// the horn while they are on, a thump for each knock by its strength, the world's bed of sound
/// and the traffic around. Every level follows the sfx volume of the scene's sound controller;
/// the world's bed and the traffic rise over `kFadeIn` from the first state heard, and a loop
/// only takes a mixer channel once it is heard.
class DrivingSounds : public Behaviour<DrivingSounds> {
 public:
  static ClassInfo describe() { return ClassInfo("DrivingSounds"); }

  /// Loops: the engine, the tyres, the ambient bed, the indicator and the horn.
  Ref<AudioSource> engine;
  Ref<AudioSource> tyres;
  Ref<AudioSource> ambient;
  Ref<AudioSource> indicator;
  Ref<AudioSource> horn;
  /// One-shots.
  Ref<AudioSource> shift;
  Ref<AudioSource> airBrake;
  Ref<AudioSource> doorOpen;
  Ref<AudioSource> doorClose;
  Ref<AudioSource> softThump;
  Ref<AudioSource> hardThump;
  TrafficSounds traffic;

  /// Each sound's loudest, before the sfx volume.
  float engineGain = 0.55f;
  float tyreGain = 0.5f;
  float ambientGain = 0.35f;
  float thumpGain = 0.8f;
  /// Knocks softer than this (metres a second lost) make no sound; from `kHardImpact` on they
  /// sound hard and full.
  static constexpr float kSoftImpact = 1.0f;
  static constexpr float kHardImpact = 5.0f;
  static constexpr float kFadeIn = 1.5f;

  void hear(const DriveSoundState& state);

 private:
  void hearEngine(const DriveSoundState& state, float sfx);
  void hearEvents(const DriveSoundState& state, float sfx, bool edges);
  void hearTyres(const DriveSoundState& state, float sfx);
  void hearImpact(float impact, float sfx);
  static void hold(Ref<AudioSource>& loop, bool on, float volume);
  static void once(Ref<AudioSource>& shot, float volume);

  double firstHeard_ = -1.0;  // unscaled time; negative until a state is heard
  int shifts_ = 0;
  bool doorsOpen_ = false;
  double lastThump_ = -1.0;
  StopHiss hiss_;
};

}  // namespace fb

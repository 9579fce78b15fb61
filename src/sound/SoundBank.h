#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sound/AudioClip.h"

namespace fb {

class Log;

/// The game's clips by name, read from `DIR/NAME.wav` the first time each is asked for and shared
/// after that. A missing or broken file writes one error line and gives a clip of
/// `kFallbackLength` seconds of silence under the asked name, so the game plays on without it.
class SoundBank {
 public:
  /// Headless runs need only the lengths; a mixer that plays from memory wants the samples too.
  enum class Samples { Skip, Load };
  static constexpr float kFallbackLength = 0.1f;
  static constexpr int kFallbackRate = 22050;

  SoundBank(std::filesystem::path dir, Log& log, Samples samples = Samples::Skip);

  std::shared_ptr<const AudioClip> clip(std::string_view name);

 private:
  std::shared_ptr<const AudioClip> read(const std::string& name);
  std::shared_ptr<const AudioClip> silence(const std::string& name) const;

  std::filesystem::path dir_;
  Log& log_;
  Samples samples_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace fb

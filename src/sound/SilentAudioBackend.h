#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/AudioBackend.h"

namespace fb {

class Clock;

/// The back end of tests and headless runs: nothing is heard, every play, stop, volume, pitch and
/// pan change is recorded with the unscaled time it happened at. The records sit in a ring made
/// once, so a play allocates nothing; past `kKeep` records the oldest are overwritten.
class SilentAudioBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kKeep = 2048;

  /// A name cut to fit a record, so recording never allocates.
  class Name {
   public:
    static constexpr std::size_t kMax = 47;
    void assign(std::string_view text);
    std::string_view view() const { return {text_.data(), size_}; }

   private:
    std::array<char, kMax> text_{};
    std::uint8_t size_ = 0;
  };

  struct Record {
    enum class Kind { Play, Stop, Volume, Pitch, Pan };
    Kind kind = Kind::Play;
    double time = 0.0;
    Name source;
    Name clip;  // plays only
    Name cue;   // plays only; empty when the play named no sound id
    /// The new volume, pitch or pan of a change; 0 for plays and stops.
    float value = 0.0f;
  };

  explicit SilentAudioBackend(const Clock& clock);

  void play(const AudioSource& source, const AudioClip& clip, std::string_view cue) override;
  void stop(const AudioSource& source) override;
  void setVolume(const AudioSource& source, float volume) override;
  void setPitch(const AudioSource& source, float pitch) override;
  void setPan(const AudioSource& source, float pan) override;

  /// Records made so far; the serial the next one gets.
  std::uint64_t recorded() const { return next_; }
  /// The serial of the oldest record still kept.
  std::uint64_t oldestKept() const { return next_ > kKeep ? next_ - kKeep : 0; }
  /// A kept record, `oldestKept() <= serial < recorded()`.
  const Record& at(std::uint64_t serial) const { return ring_[serial % kKeep]; }

 private:
  Record& add(Record::Kind kind, const AudioSource& source);

  const Clock& clock_;
  std::vector<Record> ring_;
  std::uint64_t next_ = 0;
};

}  // namespace fb

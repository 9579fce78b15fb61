#pragma once

// Small sound scenes built in the test: a game with the progress store, clips made in memory,
// and the silent back end's records read back as text lines.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "progress/DataController.h"
#include "sound/AudioBackend.h"
#include "sound/AudioSource.h"
#include "sound/SilentAudioBackend.h"

namespace fb::test {

using Lines = std::vector<std::string>;

inline std::shared_ptr<const AudioClip> makeClip(const std::string& name, float length = 0.4f) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

class AudioTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  AudioTest() {
    GameObject& services = engine.world().create("GameServices");
    store = &services.addComponent<DataController>();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.frame(kDt);
  }
  /// The time at the start of the frame that is running or about to run.
  double now() { return engine.clock().time(); }

  SilentAudioBackend& silent() {
    return dynamic_cast<SilentAudioBackend&>(engine.service<AudioBackend>());
  }

  /// Every record since the last take: "play SOURCE CLIP as CUE", "stop SOURCE",
  /// "volume SOURCE 0.50", "pitch SOURCE 1.20", "pan SOURCE -0.30"; `withTime` adds " t=SECONDS".
  Lines take(bool withTime = false) {
    Lines out;
    for (std::uint64_t s = taken_; s < silent().recorded(); ++s)
      out.push_back(line(silent().at(s), withTime));
    taken_ = silent().recorded();
    return out;
  }
  /// The plays only, as "CLIP t=SECONDS".
  Lines takePlays() {
    Lines out;
    for (std::uint64_t s = taken_; s < silent().recorded(); ++s) {
      const auto& r = silent().at(s);
      if (r.kind == SilentAudioBackend::Record::Kind::Play) {
        out.push_back(std::string(r.clip.view()) + " t=" + seconds(r.time));
      }
    }
    taken_ = silent().recorded();
    return out;
  }
  std::size_t errors(const std::string& fragment = "") {
    std::size_t n = 0;
    for (const LogLine& l : engine.log().lines()) {
      if (l.level == LogLine::Level::Error && l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
  }

  static std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
  }

  GameEngine engine;
  DataController* store = nullptr;

 private:
  static std::string line(const SilentAudioBackend::Record& r, bool withTime) {
    using Kind = SilentAudioBackend::Record::Kind;
    std::string out;
    if (r.kind == Kind::Play) {
      out = "play " + std::string(r.source.view()) + " " + std::string(r.clip.view());
      if (!r.cue.view().empty()) out += " as " + std::string(r.cue.view());
    } else if (r.kind == Kind::Stop) {
      out = "stop " + std::string(r.source.view());
    } else {
      char value[32];
      std::snprintf(value, sizeof value, "%.2f", static_cast<double>(r.value));
      const char* what =
          r.kind == Kind::Volume ? "volume " : (r.kind == Kind::Pitch ? "pitch " : "pan ");
      out = what + std::string(r.source.view()) + " " + value;
    }
    return withTime ? out + " t=" + seconds(r.time) : out;
  }

  std::uint64_t taken_ = 0;
};

}  // namespace fb::test

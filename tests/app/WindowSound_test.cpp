// What the window's mixer writes while the autopilot drives City level 1, on SDL's disk audio
// driver: sound on both sides through the drive, and no sample at full scale however the
// engine, the traffic, the stops and the music pile up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

constexpr int kRate = 44100;       // the mixer's: 16-bit stereo frames
constexpr double kDriving = 20.0;  // game seconds the autopilot drives

struct Level {
  int peak = 0;
  double rms = 0.0;
  double left = 0.0;
  double right = 0.0;
};

double dbfs(double level) {
  return 20.0 * std::log10(std::max(level, 1.0) / 32768.0);
}

// The loudest sample and the loudness of each side, from `from` seconds on.
Level measure(const std::vector<std::int16_t>& samples, double from) {
  Level out;
  double sum[2] = {0.0, 0.0};
  const auto start = static_cast<std::size_t>(from * kRate) * 2;
  for (std::size_t i = start; i < samples.size(); ++i) {
    const int s = samples[i];
    out.peak = std::max(out.peak, std::abs(s));
    sum[i % 2] += static_cast<double>(s) * s;
  }
  const double frames = std::max<double>(1.0, static_cast<double>(samples.size() - start) / 2.0);
  out.left = std::sqrt(sum[0] / frames);
  out.right = std::sqrt(sum[1] / frames);
  out.rms = std::sqrt((sum[0] + sum[1]) / (2.0 * frames));
  return out;
}

std::vector<std::int16_t> readRaw(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

TEST(WindowSound, ADriveIsHeardOnBothSidesAndNeverReachesFullScale) {
  test::TempDir dir;
  if (!test::windowOpens(dir.path(), test::offscreen())) {
    GTEST_SKIP() << "SDL's offscreen video driver is not available";
  }
  const std::filesystem::path raw = dir.path() / "mix.raw";
  const std::string env =
      "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + test::quoted(raw) +
      " " + test::leakChecking();
  test::RunResult r = test::farebox(
      "--autoplay --mode 0 --level 0 --in-window --windowed 480x320 "
      "--level-seconds " +
          std::to_string(kDriving) + " --data-dir " + test::quoted(dir.path() / "save"),
      env);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::vector<std::int16_t> samples = readRaw(raw);
  // The disk driver writes as a sound card plays: one second of frames a second of the run.
  ASSERT_GE(samples.size(), static_cast<std::size_t>(kDriving * kRate * 2) * 3 / 4);
  const Level level = measure(samples, 3.0);  // past the level's loading
  std::printf("mix: peak %d (%.2f dBFS), rms %.1f dBFS, left %.1f, right %.1f dBFS\n", level.peak,
              dbfs(level.peak), dbfs(level.rms), dbfs(level.left), dbfs(level.right));
  EXPECT_LT(level.peak, 32767) << "a sample reached full scale";
  EXPECT_LT(dbfs(level.peak), -0.5) << "the limiter holds the mix a dB under full scale";
  EXPECT_GT(dbfs(level.left), -40.0) << "the drive is heard on the left";
  EXPECT_GT(dbfs(level.right), -40.0) << "and on the right";
}

}  // namespace
}  // namespace fb

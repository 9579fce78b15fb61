#pragma once

// What the tests that play the game in its window share: the offscreen driver with the leak
// checker told of the drivers' own allocations, where screenshots go, and reading them back.

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "window/Screenshot.h"

namespace fb::test {

// Screenshots stay in the build folder, for a person to look at after a run.
inline std::filesystem::path artefacts() {
  std::filesystem::path dir = std::filesystem::path(FAREBOX_BINARY_DIR) / "window-screenshots";
  std::filesystem::create_directories(dir);
  return dir;
}

// The path of the loaded library whose file name starts with `prefix`, if any.
inline std::string loaded(const std::string& prefix) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::size_t at = line.find('/');
    if (at == std::string::npos) continue;
    std::filesystem::path file = line.substr(at);
    if (file.filename().string().rfind(prefix, 0) == 0) return file.string();
  }
  return {};
}

// The leak checker is told of Mesa's and SDL's own allocations, which they keep until the
// process ends. Mesa's driver is unloaded when the window closes, after which the checker could
// not name it: under AddressSanitizer (whose library must come first) it is kept loaded.
inline std::string leakChecking() {
  std::string env =
      "LSAN_OPTIONS=suppressions=" +
      quoted(std::filesystem::path(FAREBOX_SOURCE_DIR) / "tests" / "lsan-window.supp");
  std::string asan = loaded("libasan.so");
  const char* driver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";
  const char* glx = "/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0";
  if (!asan.empty() && std::filesystem::exists(driver) && std::filesystem::exists(glx)) {
    env += " LD_PRELOAD='" + asan + " " + driver + " " + glx + "'";
  }
  return env;
}

// The offscreen driver renders through EGL with no display at all.
inline std::string offscreen() {
  return "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + leakChecking();
}

inline std::optional<Screenshot> loadPng(const std::filesystem::path& png) {
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  if (!pixels) return std::nullopt;
  Screenshot shot{{w, h}, std::vector<std::uint8_t>(pixels, pixels + 3 * w * h)};
  stbi_image_free(pixels);
  return shot;
}

/// The `dump ui` lines of a run that start with `prefix`, each cut to its start (kind, name, text
/// and box) without the measured fields after it.
inline std::vector<std::string> uiStarts(const std::string& output, const std::string& prefix) {
  std::vector<std::string> lines = linesStartingWith(output, prefix);
  for (std::string& line : lines) line = line.substr(0, line.find(" drawn="));
  return lines;
}

/// Whether a window opens here at all: a machine whose Mesa has no offscreen EGL cannot run the
/// window's tests, which skip, saying why.
inline bool windowOpens(const std::filesystem::path& dataDir, const std::string& env) {
  RunResult r = farebox("--windowed 640x360 --seconds 0.05 --data-dir " + quoted(dataDir), env);
  return r.output.find("no window could open") == std::string::npos &&
         r.output.find("window: 640x360") != std::string::npos;
}

}  // namespace fb::test

#pragma once

// A headless game for the device services: one Engine per test at a fixed 1/60 s step, the Java
// side's memory figures scripted to the byte, and the maker-side calls read back in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaHost.h"
#include "sdk/java/MemoryReading.h"

namespace fb::test {

inline constexpr double kStep = 1.0 / 60.0;
inline constexpr std::int64_t kMiB = 1048576;

/// Figures whose heap has `maxMiB` with `usedMiB` in use (of a total 64 MiB above it) and
/// `availBytes` of available RAM.
inline MemoryReading figures(std::int64_t maxMiB, std::int64_t usedMiB, std::int64_t availBytes) {
  return MemoryReading{availBytes, maxMiB * kMiB, (usedMiB + 64) * kMiB, 64 * kMiB};
}

/// "method(arg, arg)" for each maker-side call, objects by their label.
inline std::vector<std::string> makerCalls(Engine& engine) {
  std::vector<std::string> lines;
  for (const JavaCallRecord::Call& call : engine.service<JavaBridge>().makerCalls().calls()) {
    std::string line = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
      const JavaValue& arg = call.args[i];
      if (i > 0) line += ", ";
      if (const auto* s = std::get_if<std::string>(&arg)) line += "\"" + *s + "\"";
      if (const auto* n = std::get_if<std::int32_t>(&arg)) line += std::to_string(*n);
      if (const auto* l = std::get_if<std::int64_t>(&arg)) line += std::to_string(*l) + "L";
      if (const auto* f = std::get_if<float>(&arg)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1ff", static_cast<double>(*f));
        line += text;
      }
      if (const auto* o = std::get_if<std::shared_ptr<JavaHost>>(&arg)) {
        line += *o ? std::string((*o)->label()) : "null";
      }
    }
    lines.push_back(line + ")");
  }
  return lines;
}

class DeviceTest : public ::testing::Test {
 protected:
  World& world() { return engine.world(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
  /// Runs frames until game time reaches `t` (the frame starting at `t` not yet run).
  void runUntil(double t) {
    while (engine.clock().time() + 1e-9 < t) engine.frame(kStep);
  }
  std::size_t logged(const std::string& fragment) { return engine.log().count(fragment); }

  GameEngine engine;
};

}  // namespace fb::test

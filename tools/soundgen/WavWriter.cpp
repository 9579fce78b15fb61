/*
 * Assembles the whole WAV image in memory, header first and then samples, and writes it in one go.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {

namespace {
void put(std::string& out, std::uint32_t value, int bytes) {
  // Shifting puts the lowest byte first on any machine, as WAV requires.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
}
}  // namespace

bool WavWriter::write(const std::filesystem::path& file, const Sound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sound.rate());
  std::string out = "RIFF";
  // Counts what follows this field: 36 header bytes plus the data, so 11025 samples give 22086.
  put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, rate, 4);
  put(out, rate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, dataBytes, 4);
  for (float s : sound.samples()) {
    // Clamping first keeps the rounded value within 16 bits; -1 becomes -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(stream);
}

}  // namespace soundgen

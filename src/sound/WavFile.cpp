/*
 * Walks the chunks of a RIFF WAVE file until it reaches the sound data, and returns the rate, the
 * frame count and, if asked, the samples. The format chunk must come before the data chunk; other
 * chunks are skipped. On failure the result is empty and `problem` holds a phrase for the caller's
 * message.
 */
#include "sound/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>

namespace fb {

namespace {
using Bytes = std::array<unsigned char, 16>;

// Built byte by byte, so the result does not depend on the machine's byte order. The casts come
// before the shifts because a high byte shifted by 24 would not fit a signed int.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool readBytes(std::ifstream& in, unsigned char* out, std::size_t n) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
}

// Checks the "fmt " chunk's first 16 bytes: only the layout the game ships is accepted.
bool readFormat(std::ifstream& in, std::uint32_t size, WavData& wav, std::string& problem) {
  Bytes f{};
  if (size < 16 || !readBytes(in, f.data(), 16)) {
    problem = "its format chunk is cut short";
    return false;
  }
  std::uint16_t format = le16(&f[0]), channels = le16(&f[2]), bits = le16(&f[14]);
  wav.sampleRate = static_cast<int>(le32(&f[4]));
  // A rate above 2147483647 has turned negative in the cast and is refused here along with zero,
  // which would break a later division by the rate.
  if (format != 1 || channels != 1 || bits != 16 || wav.sampleRate <= 0) {
    problem = "it is not 16-bit mono PCM (format " + std::to_string(format) + ", " +
              std::to_string(channels) + " channels, " + std::to_string(bits) + " bits)";
    return false;
  }
  // Skips what is left of the chunk plus the pad byte after an odd size: both 17 and 18 move on by
  // 2.
  in.seekg(size - 16 + (size & 1u), std::ios::cur);
  return true;
}

// Needs `wav.frames` set beforehand to half of `size`. With an odd size the last byte is read but
// belongs to no sample.
bool readSamples(std::ifstream& in, std::uint32_t size, WavData& wav) {
  std::vector<unsigned char> raw(size);
  if (size > 0 && !readBytes(in, raw.data(), size)) return false;
  wav.samples.resize(wav.frames);
  for (std::uint32_t i = 0; i < wav.frames; ++i) {
    wav.samples[i] = static_cast<std::int16_t>(le16(&raw[2 * i]));
  }
  return true;
}
}  // namespace

std::optional<WavData> WavFile::read(const std::filesystem::path& file, bool withSamples,
                                     std::string& problem) {
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    problem = "no such file";
    return std::nullopt;
  }
  Bytes h{};
  if (!readBytes(in, h.data(), 12) || std::memcmp(&h[0], "RIFF", 4) != 0 ||
      std::memcmp(&h[8], "WAVE", 4) != 0) {
    problem = "it is not a RIFF WAVE file";
    return std::nullopt;
  }
  WavData wav;
  bool haveFormat = false;
  while (readBytes(in, h.data(), 8)) {
    const std::uint32_t size = le32(&h[4]);
    if (std::memcmp(&h[0], "fmt ", 4) == 0) {
      if (!readFormat(in, size, wav, problem)) return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(&h[0], "data", 4) == 0) {
      if (!haveFormat) break;
      // Checked before any buffer is made, so a false size cannot ask for gigabytes. The sum is
      // done in the wider type, where a 32-bit size cannot wrap it.
      if (static_cast<std::uintmax_t>(in.tellg()) + size > fileSize) {
        problem = "its sound data is cut short";
        return std::nullopt;
      }
      // One frame is one 16-bit mono sample, so 44100 bytes hold 22050 frames.
      wav.frames = size / 2;
      if (withSamples && !readSamples(in, size, wav)) {
        problem = "its sound data cannot be read";
        return std::nullopt;
      }
      return wav;
    } else {
      in.seekg(size + (size & 1u), std::ios::cur);
    }
  }
  // Reached when the chunks run out or when data came before the format; `haveFormat` tells which
  // message fits.
  problem = haveFormat ? "it has no sound data" : "it has no format chunk before its sound data";
  return std::nullopt;
}

}  // namespace fb

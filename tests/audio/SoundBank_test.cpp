// Reading the game's WAV files by clip name, and what a missing or broken file gives.

#include "sound/SoundBank.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb::test {
namespace {

// Builds small WAV files byte by byte in a temporary directory and asks a SoundBank for them by
// name. le() puts a number's low byte first, as WAV stores it; formatChunk() and dataChunk() build
// on it, and riff() wraps the chunks in a file header. Leaving out, swapping or falsifying chunks
// gives the broken files. The bank reports through the Log it is handed, where the tests count the
// errors.
std::string le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
  return out;
}

std::string formatChunk(int channels, int bits, int rate = 8000) {
  // The body is 16 bytes, and format 1 is plain PCM. The byte rate and the 2-byte block are always
  // those of 16-bit mono, so the stereo and 8-bit files differ from a good one just in the channel
  // or bit field.
  return "fmt " + le(16, 4) + le(1, 2) + le(static_cast<std::uint32_t>(channels), 2) +
         le(static_cast<std::uint32_t>(rate), 4) + le(static_cast<std::uint32_t>(rate * 2), 4) +
         le(2, 2) + le(static_cast<std::uint32_t>(bits), 2);
}

// A claimed size other than 0 goes into the header in place of the true one: 100 samples are 200
// bytes, so claiming 4000 makes the file look cut short.
std::string dataChunk(const std::vector<std::int16_t>& samples, std::uint32_t claimed = 0) {
  std::string out =
      "data" + le(claimed ? claimed : static_cast<std::uint32_t>(2 * samples.size()), 4);
  for (std::int16_t s : samples) out += le(static_cast<std::uint16_t>(s), 2);
  return out;
}

std::string riff(const std::string& chunks) {
  // The size counts the WAVE tag, 4 bytes, and the chunks, but not the RIFF tag or the size field
  // itself.
  return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

class SoundBankTest : public ::testing::Test {
 protected:
  std::size_t errors() {
    std::size_t n = 0;
    for (const LogLine& l : log.lines()) n += l.level == LogLine::Level::Error;
    return n;
  }

  TempDir dir;
  Log log;
};

TEST_F(SoundBankTest, ReadsTheLengthAndTheSamplesWhenAskedSkippingOtherChunks) {
  // An odd-sized chunk before the data: RIFF pads it to an even size.
  dir.write("beep.wav", riff(formatChunk(1, 16) + "LIST" + le(3, 4) + "abc" + std::string(1, '\0') +
                             dataChunk(std::vector<std::int16_t>(4000, -7))));
  SoundBank lengths(dir.path(), log);
  std::shared_ptr<const AudioClip> beep = lengths.clip("beep");
  EXPECT_EQ(beep->name, "beep");
  // 4000 samples at 8000 a second last half a second.
  EXPECT_FLOAT_EQ(beep->length, 0.5f);
  EXPECT_EQ(beep->sampleRate, 8000);
  EXPECT_EQ(beep->file, dir.path() / "beep.wav");
  // Without Samples::Load the clip carries its length, rate and path but no samples.
  EXPECT_TRUE(beep->samples.empty());
  EXPECT_EQ(lengths.clip("beep"), beep) << "read once, then shared";

  SoundBank samples(dir.path(), log, SoundBank::Samples::Load);
  EXPECT_EQ(samples.clip("beep")->samples, std::vector<std::int16_t>(4000, -7));
  EXPECT_EQ(errors(), 0u);
}

TEST_F(SoundBankTest, AMissingOrBrokenFileIsOneErrorLineAndATenthOfASecondOfSilence) {
  struct Case {
    const char* name;
    std::string bytes;  // none: no file at all
    const char* problem;
  };
  const std::vector<std::int16_t> some(100, 5);
  const Case cases[] = {
      {"missing", "", "no such file"},
      {"empty", std::string(), "it is not a RIFF WAVE file"},
      {"text", "hello, not a sound", "it is not a RIFF WAVE file"},
      {"stereo", riff(formatChunk(2, 16) + dataChunk(some)),
       "it is not 16-bit mono PCM (format 1, 2 channels, 16 bits)"},
      {"eight_bit", riff(formatChunk(1, 8) + dataChunk(some)), "it is not 16-bit mono PCM"},
      {"cut_short", riff(formatChunk(1, 16) + dataChunk(some, 4000)),
       "its sound data is cut short"},
      {"no_data", riff(formatChunk(1, 16)), "it has no sound data"},
      {"data_first", riff(dataChunk(some) + formatChunk(1, 16)),
       "it has no format chunk before its sound data"},
  };
  for (const Case& c : cases) {
    if (std::string(c.name) != "missing") dir.write(std::string(c.name) + ".wav", c.bytes);
  }
  SoundBank bank(dir.path(), log, SoundBank::Samples::Load);
  for (const Case& c : cases) {
    log.clear();
    std::shared_ptr<const AudioClip> clip = bank.clip(c.name);
    // The second request must add no error line, so the bank has to remember a failed name as
    // well.
    bank.clip(c.name);
    EXPECT_EQ(clip->name, c.name);
    EXPECT_FLOAT_EQ(clip->length, SoundBank::kFallbackLength) << c.name;
    // 2205 zeros are a tenth of a second at 22050 samples a second.
    EXPECT_EQ(clip->samples, std::vector<std::int16_t>(2205, 0)) << c.name;
    // Ends the test if there is no line, since back() below needs one.
    ASSERT_EQ(errors(), 1u) << c.name << ": one line, even when asked twice";
    const std::string& line = log.lines().back().text;
    EXPECT_NE(line.find("SoundBank: cannot use the sound '" + std::string(c.name) + "'"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace fb::test

// A replay file reads back as written, and anything else (another format version, a file cut
// short at any byte, a damaged byte, a folder that cannot be written) is refused with a reason.

#include "replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "replay/ReplayTape.h"
#include "support/TempDir.h"

namespace fb {
namespace {

// Builds the same file on every call, which lets the read-back test compare its tape with that of
// a second sample. The tape holds 200 frames, each with one click and a throttle that steps
// through seven values.
ReplayFile sample() {
  ReplayFile file;
  file.header.seed = 0x1234567890abcdefull;
  file.header.mode = 4;
  file.header.level = 17;
  file.header.bus = 2;
  file.header.coins = 250;
  file.header.ads = 2;
  file.header.limited = true;
  file.header.dt = 1.0 / 30.0;
  file.header.content = 42;
  ReplayTapeWriter tape;
  for (int i = 0; i < 200; ++i)
    tape.add({DriveInput{static_cast<float>(i % 7) / 7.0f, 0.0f, 0.0f, 0.0f}, {}, {"A/B"}});
  file.frames = tape.frames();
  file.tape = tape.finish();
  return file;
}

TEST(ReplayFile, ReadsBackAsWritten) {
  std::string error;
  std::optional<ReplayFile> back = ReplayFile::parse(sample().bytes(), error);
  ASSERT_TRUE(back) << error;
  const ReplayHeader& h = back->header;
  EXPECT_EQ(h.seed, 0x1234567890abcdefull);
  EXPECT_EQ(h.mode, 4);
  EXPECT_EQ(h.level, 17);
  EXPECT_EQ(h.bus, 2);
  EXPECT_EQ(h.coins, 250);
  EXPECT_EQ(h.ads, 2);
  EXPECT_TRUE(h.limited);
  // Compared exactly: 1/30 has no exact binary form, so a frame time stored with fewer digits than
  // a double would fail here.
  EXPECT_EQ(h.dt, 1.0 / 30.0);
  EXPECT_EQ(h.content, 42u);
  EXPECT_EQ(back->frames, 200u);
  EXPECT_EQ(back->tape, sample().tape);
}

TEST(ReplayFile, RefusesEveryFileCutShort) {
  const std::vector<std::uint8_t> whole = sample().bytes();
  // Runs from the empty file to one byte short of the whole, so a cut inside the header, the tape
  // or the last bytes each gets its turn.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    std::string error;
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
    EXPECT_FALSE(ReplayFile::parse(cut, error)) << size;
    EXPECT_FALSE(error.empty()) << size;
  }
}

TEST(ReplayFile, RefusesWhatItCannotPlay) {
  std::vector<std::uint8_t> other = sample().bytes();
  // The format number is read from this byte. The checksum is not made anew, so the expected
  // message also shows that the format is judged before the checksum.
  other[4] = 9;
  std::vector<std::uint8_t> damaged = sample().bytes();
  damaged[damaged.size() / 2] ^= 0x10;
  ReplayFile miscounted = sample();
  // Changed before bytes() is called, so the checksum covers the wrong count and matches. Only
  // comparing the 201 frames claimed with the 200 on the tape can refuse this one.
  miscounted.frames = 201;
  const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
      {{'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'p', 'l', 'a', 'y'}, "it is not a replay"},
      {other, "it was made by replay format 9, and this build plays format " +
                  std::to_string(ReplayHeader::kVersion)},
      {damaged, "it is damaged (its checksum does not match)"},
      {miscounted.bytes(), "its tape does not hold its frames"},
  };
  for (const auto& [bytes, why] : cases) {
    std::string error;
    EXPECT_FALSE(ReplayFile::parse(bytes, error));
    EXPECT_EQ(error, why);
  }
}

TEST(ReplayFile, SavesWholeOrSaysWhyNot) {
  test::TempDir dir("replay");
  std::string error;
  // Nothing here makes the "replays" folder, so save() has to create it.
  const std::filesystem::path path = dir.path() / "replays" / "0-1-last.fbr";
  ASSERT_TRUE(sample().save(path, error)) << error;
  ASSERT_TRUE(ReplayFile::load(path, error)) << error;
  // The parent of this path is a plain file, so neither a folder nor a replay can be made there.
  const std::filesystem::path blocked = dir.write("file", "") / "x.fbr";
  EXPECT_FALSE(sample().save(blocked, error));
  EXPECT_EQ(error, "cannot write " + blocked.string());
  EXPECT_FALSE(ReplayFile::load(dir.path() / "none.fbr", error));
  EXPECT_EQ(error, "it cannot be read");
}

}  // namespace
}  // namespace fb

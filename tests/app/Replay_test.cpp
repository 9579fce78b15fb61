// A level's run recorded and played again through the real program ends exactly as it did; a
// replay of other content, of another format version or cut short is refused in one line.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb::test {
namespace {

std::string resultOf(const RunResult& run) {
  std::vector<std::string> lines = linesStartingWith(run.output, "result ");
  return lines.size() == 1 ? lines.front() : "no single result line in:\n" + run.output;
}

std::vector<char> bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// City level 1 pays its services with ads and Parking level 1 counts its crashes against the
// cones: the clicks and the ads come back as they were.
TEST(Replay, PlaysARecordedLevelTheSameWay) {
  TempDir dir("replay");
  for (const char* level : {"--mode 0 --level 0 --coins 0 --ads flaky", "--mode 4 --level 0"}) {
    const std::filesystem::path file = dir.path() / "run.fbr";
    RunResult made = farebox(std::string("--autoplay ") + level + " --record " + quoted(file));
    RunResult played = farebox("--headless --replay " + quoted(file));
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(resultOf(played), resultOf(made)) << level;
    EXPECT_EQ(resultOf(made).rfind("result won", 0), 0u) << resultOf(made);
  }
}

TEST(Replay, RefusesWhatItCannotPlay) {
  TempDir dir("replay");
  const std::filesystem::path file = dir.path() / "run.fbr";
  RunResult made = farebox("--autoplay --mode 1 --level 1 --record " + quoted(file));
  ASSERT_EQ(made.status, 0) << made.output;
  const std::vector<char> whole = bytesOf(file);
  std::vector<char> other = whole;
  other[4] = 3;
  writeBytes(dir.path() / "other.fbr", other);
  writeBytes(dir.path() / "cut.fbr", std::vector<char>(whole.begin(), whole.end() - 40));
  std::filesystem::create_directories(dir.path() / "content");
  std::filesystem::copy_file(std::filesystem::path(FAREBOX_SOURCE_DIR) / "data" / "buses.json",
                             dir.path() / "content" / "buses.json");
  std::ofstream(dir.path() / "content" / "buses.json", std::ios::app) << "\n";
  struct Case {
    std::string args;
    std::string why;
  };
  const Case cases[] = {
      {quoted(dir.path() / "other.fbr"),
       "it was made by replay format 3, and this build plays format 2"},
      {quoted(dir.path() / "cut.fbr"), "it is cut short"},
      {quoted(file) + " --content " + quoted(dir.path() / "content"),
       "it was recorded with other levels or buses than these"},
  };
  for (const Case& c : cases) {
    RunResult run = farebox("--headless --replay " + c.args);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_TRUE(linesStartingWith(run.output, "result ").empty()) << run.output;
    std::vector<std::string> errors = linesStartingWith(run.output, "error: the replay ");
    ASSERT_EQ(errors.size(), 1u) << run.output;
    EXPECT_NE(errors.front().find(": " + c.why), std::string::npos) << errors.front();
  }
}

}  // namespace
}  // namespace fb::test

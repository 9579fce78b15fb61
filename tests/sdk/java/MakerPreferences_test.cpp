// The maker's own preference store behind `com.korvane.pref.AppPreferences`: typed values with
// defaults, kept in its file by `apply` only, and a broken file set aside.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "sdk/java/MakerPreferenceFile.h"
#include "support/TempDir.h"

namespace fb {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MakerPreferenceFile, KeepsEachTypeExactlyAcrossRunsOnceApplied) {
  test::TempDir dir;
  const std::filesystem::path file = dir.path() / "store" / MakerPreferenceFile::kFileName;
  Log log;
  {
    MakerPreferenceFile store(log, file);
    store.put("count", std::int32_t{-7});
    store.put("speed", 0.1f);
    store.put("odd", std::nanf(""));
    store.put("name", std::string("Snow \"Run\"\n"));
    store.put("gone", std::int32_t{1});
    store.remove("gone");
    store.apply();
    store.put("unsaved", std::int32_t{5});
  }
  MakerPreferenceFile again(log, file);
  ASSERT_NE(again.find("count"), nullptr);
  EXPECT_EQ(std::get<std::int32_t>(*again.find("count")), -7);
  EXPECT_EQ(std::get<float>(*again.find("speed")), 0.1f);
  EXPECT_TRUE(std::isnan(std::get<float>(*again.find("odd"))));
  EXPECT_EQ(std::get<std::string>(*again.find("name")), "Snow \"Run\"\n");
  EXPECT_EQ(again.find("gone"), nullptr);
  EXPECT_EQ(again.find("unsaved"), nullptr) << "what was not applied is not kept";
  EXPECT_TRUE(log.lines().empty());
}

struct Broken {
  const char* what;
  const char* text;
  const char* says;
};

void PrintTo(const Broken& b, std::ostream* os) {
  *os << b.what << ": " << ::testing::PrintToString(b.text) << " says "
      << ::testing::PrintToString(b.says);
}

class MakerPreferenceFileBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(MakerPreferenceFileBroken, IsMovedAsideAndTheStoreStartsEmpty) {
  test::TempDir dir;
  const std::filesystem::path file = dir.write(MakerPreferenceFile::kFileName, GetParam().text);
  Log log;
  MakerPreferenceFile store(log, file);
  EXPECT_EQ(store.find("count"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLine::Level::Error);
  EXPECT_NE(log.lines()[0].text.find(GetParam().says), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find("moved to " + file.string() + ".corrupt"), std::string::npos);
  EXPECT_EQ(contents(dir.path() / (std::string(MakerPreferenceFile::kFileName) + ".corrupt")),
            GetParam().text);
  store.put("count", std::int32_t{1});
  store.apply();
  EXPECT_NE(contents(file).find("\"count\""), std::string::npos) << "a fresh file takes its place";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MakerPreferenceFileBroken,
    ::testing::Values(Broken{"NotJson", "{\"count\": ", "it is not a JSON object of values"},
                      Broken{"NotAnObject", "[1, 2]", "it is not a JSON object of values"},
                      Broken{"IntOutOfRange", R"({"count": {"int": 3000000000}})",
                             "its value for 'count' is not an int, a float or a string"},
                      Broken{"UnknownType", R"({"count": {"long": 3}})",
                             "its value for 'count' is not an int, a float or a string"}),
    [](const auto& test) { return std::string(test.param.what); });

// Something other than a file where the store should be: told, never followed or waited on,
// moved out of the way, and the next apply writes the store in its place.
struct Planted {
  const char* what;
  std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)>
      plant;
  const char* says;
};

void PrintTo(const Planted& p, std::ostream* os) {
  *os << p.what << ": says " << ::testing::PrintToString(p.says);
}

class MakerPreferenceFilePlanted : public ::testing::TestWithParam<Planted> {};

TEST_P(MakerPreferenceFilePlanted, IsSetAsideUntouchedAndReplaced) {
  test::TempDir dir;
  const std::filesystem::path file = dir.path() / MakerPreferenceFile::kFileName;
  const std::filesystem::path outside = dir.path() / "outside.json";
  std::ofstream(outside) << R"({"count": {"int": 9}})";
  GetParam().plant(file, outside);
  Log log;
  MakerPreferenceFile store(log, file);
  EXPECT_EQ(store.find("count"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find(file.string() + " cannot be read (" + GetParam().says + ")"),
            std::string::npos)
      << log.lines()[0].text;
  store.put("count", std::int32_t{1});
  store.apply();
  EXPECT_EQ(log.lines().size(), 1u) << log.lines().back().text;
  EXPECT_NE(contents(file).find("\"count\": {\n    \"int\": 1"), std::string::npos);
  EXPECT_EQ(contents(outside), R"({"count": {"int": 9}})") << "nothing outside is written";
}

INSTANTIATE_TEST_SUITE_P(Files, MakerPreferenceFilePlanted,
                         ::testing::Values(Planted{"Directory",
                                                   [](const auto& file, const auto&) {
                                                     std::filesystem::create_directory(file);
                                                   },
                                                   "it is a directory"},
                                           Planted{"Fifo",
                                                   [](const auto& file, const auto&) {
                                                     mkfifo(file.c_str(), 0600);
                                                   },
                                                   "it is a FIFO"},
                                           Planted{"Link",
                                                   [](const auto& file, const auto& outside) {
                                                     std::filesystem::create_symlink(outside, file);
                                                   },
                                                   "it is a symbolic link"}),
                         [](const auto& test) { return std::string(test.param.what); });

// A link planted where the new file is written first: apply replaces the link and writes
// nothing through it.
TEST(MakerPreferenceFile, WritesNothingThroughALinkAtItsTemporaryName) {
  test::TempDir dir;
  const std::filesystem::path file = dir.path() / MakerPreferenceFile::kFileName;
  const std::filesystem::path outside = dir.path() / "outside";
  std::ofstream(outside) << "keep";
  std::filesystem::create_symlink(outside, std::filesystem::path(file) += ".tmp");
  Log log;
  MakerPreferenceFile store(log, file);
  store.put("count", std::int32_t{1});
  store.apply();
  EXPECT_EQ(contents(outside), "keep");
  EXPECT_NE(contents(file).find("\"count\""), std::string::npos);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace fb

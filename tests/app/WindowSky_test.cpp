// What a player sees of the time of day in the window, read back from screenshots at a small
// size: City level 3 is played at night, darker than level 1's day, and the bus's headlights
// light the road ahead of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;

constexpr int kWidth = 568;
constexpr int kHeight = 320;

// The mean of the red, green and blue of the screenshot's pixels in the box of shares of its
// width and height.
double brightness(const Screenshot& shot, double x0, double y0, double x1, double y1) {
  double sum = 0.0;
  int count = 0;
  for (int y = static_cast<int>(y0 * shot.size.y); y < static_cast<int>(y1 * shot.size.y); ++y) {
    for (int x = static_cast<int>(x0 * shot.size.x); x < static_cast<int>(x1 * shot.size.x); ++x) {
      const std::uint8_t* p = &shot.rgb[3 * static_cast<std::size_t>(y * shot.size.x + x)];
      sum += (p[0] + p[1] + p[2]) / 3.0;
      ++count;
    }
  }
  return count > 0 ? sum / count : 0.0;
}

class WindowSky : public ::testing::Test {
 protected:
  // City level `level` (0-based) as shipped, with `edit` made to the level file first, seen two
  // seconds after the start.
  std::optional<Screenshot> play(const std::string& name, int level,
                                 void (*edit)(nlohmann::json& city) = nullptr) {
    std::ifstream in(std::filesystem::path(FAREBOX_SOURCE_DIR) / "data/levels/CityMode.json");
    nlohmann::json city = nlohmann::json::parse(in);
    if (edit) edit(city);
    const std::filesystem::path content = dir.path() / name;
    std::filesystem::create_directories(content);
    std::ofstream(content / "CityMode.json") << city.dump();
    const std::filesystem::path png = test::artefacts() / ("sky-" + name + ".png");
    test::RunResult r = test::farebox(
        "--windowed " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --mode 0" +
            " --level " + std::to_string(level) + " --data-dir " +
            quoted(dir.path() / (name + "-save")) + " --content " + quoted(content) + " --script " +
            quoted(dir.write(name + ".txt", "1.2 click LetsGoButton\n3 screenshot " + png.string() +
                                                "\n3.1 quit\n")),
        test::offscreen());
    EXPECT_EQ(r.status, 0) << r.output;
    return test::loadPng(png);
  }
  bool windowOpens() { return test::windowOpens(dir.path(), test::offscreen()); }
  test::TempDir dir;
};

// Beside the road on the left, under the next stop's panel and above the arrows, and the band of
// sky and houses over the road, under the level's name: both a good deal darker at night, for
// all the lit windows and lamps.
TEST_F(WindowSky, CityLevelThreeIsDarkerThanLevelOne) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::optional<Screenshot> day = play("day", 0);
  std::optional<Screenshot> night = play("night", 2);
  ASSERT_TRUE(day && night);
  for (const glm::vec4& box : {glm::vec4(0.0, 0.42, 0.3, 0.7), glm::vec4(0.3, 0.12, 0.8, 0.22)}) {
    const double dayLight = brightness(*day, box.x, box.y, box.z, box.w);
    const double nightLight = brightness(*night, box.x, box.y, box.z, box.w);
    EXPECT_LT(nightLight, 0.5 * dayLight) << "day " << dayLight << ", night " << nightLight;
  }
}

// Level 3 at night without its street lamps (no decor), and no traffic: the road just ahead of
// the bus, over its roof from the camera behind it, is lit by the headlights; the ground beside
// the beam, as far ahead, is left dark.
TEST_F(WindowSky, TheHeadlightsLightTheRoadAheadAtNight) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::optional<Screenshot> night = play("beam", 2, [](nlohmann::json& city) {
    city["world"].erase("dressing");
    city["modes"][0]["levels"][2]["traffic"] = nlohmann::json::array();
  });
  ASSERT_TRUE(night);
  const double ahead = brightness(*night, 0.45, 0.34, 0.55, 0.4);
  const double left = brightness(*night, 0.25, 0.34, 0.35, 0.4);
  const double right = brightness(*night, 0.65, 0.34, 0.75, 0.4);
  EXPECT_GT(ahead, 1.5 * left) << "ahead " << ahead << ", left " << left;
  EXPECT_GT(ahead, 1.5 * right) << "ahead " << ahead << ", right " << right;
}

}  // namespace
}  // namespace fb

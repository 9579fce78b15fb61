// The camera key in the window: the driver's seat, where the bus's own cabin is all round the
// camera, in place of the view behind the bus, and the choice kept for the next game.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

constexpr int kWidth = 568;
constexpr int kHeight = 320;

// How many of the window's pixels show the driven bus (its glass too), from a `locate` line.
int busPixels(const test::RunResult& r) {
  static const std::regex shape(R"(locate City Hopper \S+ pixels=(\d+))");
  std::smatch m;
  return std::regex_search(r.output, m, shape) ? std::stoi(m[1]) : 0;
}

TEST(WindowCamera, TheCameraKeyPutsTheCameraInTheDriversSeatForThisGameAndTheNext) {
  test::TempDir dir;
  if (!test::windowOpens(dir.path(), test::offscreen())) {
    GTEST_SKIP() << "SDL's offscreen video driver is not available";
  }
  auto play = [&](const std::string& name, const std::string& script) {
    return test::farebox("--windowed " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                             " --mode 0 --level 0 --data-dir " + test::quoted(dir.path() / "save") +
                             " --script " + test::quoted(dir.write(name, script)),
                         test::offscreen());
  };
  const std::string look = "2 locate \"City Hopper\"\n2 dump prefs\n2.1 quit\n";
  test::RunResult behind = play("behind.txt", "1.2 click LetsGoButton\n" + look);
  test::RunResult seat = play("seat.txt",
                              "1.2 click LetsGoButton\n1.5 key-down C\n"
                              "1.55 key-up C\n" +
                                  look);
  test::RunResult next = play("next.txt", "1.2 click LetsGoButton\n" + look);
  for (const test::RunResult* r : {&behind, &seat, &next}) ASSERT_EQ(r->status, 0) << r->output;
  const int screen = kWidth * kHeight;
  EXPECT_GT(busPixels(behind), 0) << behind.output;
  EXPECT_LT(busPixels(behind), screen / 3) << "the bus ahead of the camera";
  EXPECT_GT(busPixels(seat), screen * 9 / 10) << "the cabin all round the camera";
  EXPECT_NE(seat.output.find("pref camera.view string driver"), std::string::npos);
  EXPECT_GT(busPixels(next), screen * 9 / 10) << "the next game starts in the driver's seat";
}

}  // namespace
}  // namespace fb

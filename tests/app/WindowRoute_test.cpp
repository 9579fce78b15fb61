// What a player must see of City level 1's route in the window, read back from the object-id
// buffer (`locate NAME`): the next stop's bay and its beacon ahead, its name on its shelter, the
// toll's barrier down until paid and up after, a traffic light lit in the colour of each phase,
// and the passenger walking in at the door under the door camera. Each plays the level with its bus
// put where the thing is in view, the parked cars taken away so that none stands in front of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;
using Result = test::RunResult;

constexpr int kWidth = 568;
constexpr int kHeight = 320;
// The shipped path's point at the toll, after the first stop.
constexpr std::size_t kTollOnThePath = 4;

// A `locate` line read back: the window pixels' rectangle round what shows of an object.
struct Seen {
  int x = 0, y = 0, w = 0, h = 0, pixels = 0;
  int middleX() const { return x + w / 2; }
};

// The `locate NAME` lines of a run in order, each nothing when the object was hidden.
std::vector<std::optional<Seen>> located(const Result& r, const std::string& name) {
  static const std::regex shape(R"(locate .+ (\d+),(\d+),(\d+),(\d+) pixels=(\d+))");
  std::vector<std::optional<Seen>> out;
  for (const std::string& line : test::linesStartingWith(r.output, "locate " + name + " ")) {
    std::smatch m;
    if (!std::regex_match(line, m, shape)) {
      out.emplace_back();
      continue;
    }
    out.push_back(
        Seen{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
  }
  return out;
}

class WindowRoute : public ::testing::Test {
 protected:
  // City level 1 with its bus put at `spawn` facing north (unless `edit` turns it), the route's
  // path starting there and going on from the toll as the shipped one does (past the first
  // stop's zone through `via`); `edit` changes the level after.
  Result playFrom(const std::string& name, const nlohmann::json& spawn, const nlohmann::json& via,
                  const std::string& script,
                  const std::function<void(nlohmann::json& level)>& edit = {},
                  const std::string& options = "") {
    std::ifstream in(std::filesystem::path(FAREBOX_SOURCE_DIR) / "data/levels/CityMode.json");
    nlohmann::json city = nlohmann::json::parse(in);
    nlohmann::json& level = city["modes"][0]["levels"][0];
    level["spawn"] = {{"position", spawn}, {"yaw", 0}};
    nlohmann::json path = nlohmann::json::array({spawn});
    for (const auto& point : via) path.push_back(point);
    const nlohmann::json& shipped = level["path"];
    for (std::size_t i = kTollOnThePath; i < shipped.size(); ++i) path.push_back(shipped[i]);
    level["path"] = path;
    level["traffic"] = nlohmann::json::array();
    if (edit) edit(level);
    std::filesystem::path content = dir.path() / name;
    std::filesystem::create_directories(content);
    std::ofstream(content / "CityMode.json") << city.dump();
    return test::farebox("--windowed " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                             " --mode 0 --level 0 " + options + " --data-dir " +
                             quoted(dir.path() / (name + "-save")) + " --content " +
                             quoted(content) + " --script " +
                             quoted(dir.write(name + ".txt", script)),
                         test::offscreen());
  }
  bool windowOpens() { return test::windowOpens(dir.path(), test::offscreen()); }
  test::TempDir dir;
};

// Level 1's first stop is the Depot Gate at (0, 0, 20); the bus starts 16 m behind it in the lane
// to its left. The bay the route leads to next is marked, its beacon stands beside it; the second
// stop's mark waits until its leg is driven.
TEST_F(WindowRoute, TheNextStopsBayAndItsBeaconShowAhead) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = playFrom("bay", {-3.5, 0, 4}, {{-1, 0, 20}},
                      "1.2 click LetsGoButton\n2 locate ParkBus1\n2 locate Beacon1\n"
                      "2 locate ParkBus2\n2 locate Beacon2\n2.1 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::optional<Seen>> bay = located(r, "ParkBus1");
  std::vector<std::optional<Seen>> beacon = located(r, "Beacon1");
  ASSERT_EQ(bay.size(), 1u) << r.output;
  ASSERT_TRUE(bay[0] && beacon[0]) << r.output;
  EXPECT_GT(bay[0]->pixels, 100) << "the bay is marked on the road ahead";
  EXPECT_GT(bay[0]->middleX(), kWidth / 2) << "right of the bus, where the stop is";
  EXPECT_LT(bay[0]->y + bay[0]->h, kHeight) << "ahead, not under the camera";
  EXPECT_LE(beacon[0]->y, 2) << "the beacon rises out of the top of the screen";
  EXPECT_FALSE(located(r, "ParkBus2")[0]) << r.output;
  EXPECT_FALSE(located(r, "Beacon2")[0]) << r.output;
}

// What shows of a sign's board and letters on a screenshot inside `at`: the pixels of the
// board's lit blue, and the whitish ones between a row's first and last blue pixel (its letters).
struct Board {
  int blue = 0, letters = 0;
  int blueMiddleX = 0, lettersMiddleX = 0;
};
Board boardIn(const Screenshot& shot, const Seen& at) {
  Board board;
  long blueX = 0;
  long lettersX = 0;
  auto pixel = [&](int x, int y) {
    return &shot.rgb[3 * static_cast<std::size_t>(y * shot.size.x + x)];
  };
  for (int y = at.y; y < at.y + at.h && y < shot.size.y; ++y) {
    int first = -1;
    int last = -1;
    for (int x = at.x; x < at.x + at.w && x < shot.size.x; ++x) {
      const std::uint8_t* p = pixel(x, y);
      if (p[2] > 90 && p[2] > p[0] + 60 && p[2] > p[1] + 40) {
        if (first < 0) first = x;
        last = x;
        ++board.blue;
        blueX += x;
      }
    }
    for (int x = first + 1; first >= 0 && x < last; ++x) {
      const std::uint8_t* p = pixel(x, y);
      if (std::min({p[0], p[1], p[2]}) > 120 && std::abs(p[0] - p[2]) < 60) {
        ++board.letters;
        lettersX += x;
      }
    }
  }
  if (board.blue > 0) board.blueMiddleX = static_cast<int>(blueX / board.blue);
  if (board.letters > 0) board.lettersMiddleX = static_cast<int>(lettersX / board.letters);
  return board;
}

// The Depot Gate's shelter at (10, 0, 20) faces the road to its west; the bus stands by the
// road north-west of it, turned north-east, so the camera behind it sees the shelter's front.
// On the board along the shelter's top the stop's name shows in white on the lit blue, in the
// board's middle; a stop the level names nothing has a blank board.
TEST_F(WindowRoute, TheStopsNameShowsOnItsShelter) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::vector<Board> boards;
  std::vector<Seen> shelters;
  for (const char* stop : {"Depot Gate", ""}) {
    const std::filesystem::path png =
        test::artefacts() / ("stop-name-" + std::to_string(boards.size()) + ".png");
    Result r = playFrom(
        "sign" + std::to_string(boards.size()), {7, 0, 26}, {{-1, 0, 20}},
        "1.2 click LetsGoButton\n2 locate BusStop1\n2 screenshot " + png.string() + "\n2.1 quit\n",
        [&](nlohmann::json& level) {
          level["spawn"]["yaw"] = 20;
          level["stops"][0]["name"] = stop;
        });
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::optional<Seen>> shelter = located(r, "BusStop1");
    ASSERT_EQ(shelter.size(), 1u) << r.output;
    ASSERT_TRUE(shelter[0]) << r.output;
    std::optional<Screenshot> shot = test::loadPng(png);
    ASSERT_TRUE(shot);
    shelters.push_back(*shelter[0]);
    boards.push_back(boardIn(*shot, *shelter[0]));
  }
  EXPECT_GT(boards[0].blue, 200) << "the lit board along the shelter's top";
  EXPECT_GT(boards[0].letters, 40) << "the stop's name on it";
  EXPECT_NEAR(boards[0].lettersMiddleX, boards[0].blueMiddleX, shelters[0].w / 10)
      << "written across the board's middle";
  EXPECT_GT(boards[1].blue, 200) << "the board is there without a name";
  EXPECT_LT(boards[1].letters, 3) << "and blank";
}

// The toll at (0, 0, 32): the bus waits in the lane to its left, 12 m before it, so that the arm
// is seen beside the bus. Down, it lies across the lane, wide and low; paid, it stands up by its
// post, tall and narrow.
TEST_F(WindowRoute, TheTollBarrierIsDownUntilPaidAndUpAfter) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = playFrom("toll", {-3.5, 0, 20}, {{-1, 0, 20}},
                      "0 set-pref int coins 4000\n1.2 click LetsGoButton\n1.5 enter TollPlaza1\n"
                      "2 locate TollBarrierPost1\n2.2 click TollPayCashButton\n"
                      "4.5 locate TollBarrierPost1\n4.6 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::optional<Seen>> barrier = located(r, "TollBarrierPost1");
  ASSERT_EQ(barrier.size(), 2u) << r.output;
  ASSERT_TRUE(barrier[0] && barrier[1]) << r.output;
  EXPECT_GT(barrier[0]->w, 2 * barrier[0]->h) << "down across the lane before paying";
  EXPECT_GT(barrier[1]->h, 3 * barrier[1]->w) << "up once paid";
  EXPECT_LT(barrier[1]->w * 3, barrier[0]->w);
}

// What the traffic light's lamps show inside its rectangle on a screenshot: the pixels lit red,
// yellow and green.
struct Lamps {
  int red = 0, yellow = 0, green = 0;
};
Lamps lampsIn(const Screenshot& shot, const Seen& at) {
  Lamps lit;
  for (int y = at.y; y < at.y + at.h && y < shot.size.y; ++y) {
    for (int x = at.x; x < at.x + at.w && x < shot.size.x; ++x) {
      const std::uint8_t* p = &shot.rgb[3 * static_cast<std::size_t>(y * shot.size.x + x)];
      if (p[0] > 200 && p[1] < 90 && p[2] < 90) ++lit.red;
      if (p[0] > 200 && p[1] >= 90 && p[1] < 220 && p[2] < 90) ++lit.yellow;
      if (p[1] > 200 && p[0] < 120) ++lit.green;
    }
  }
  return lit;
}

// The light at the stop line of the northbound lane at (3.5, 0, -49), 13 m ahead of the bus. The
// traffic starts 5 s after the level does (at 1.2 s here), each phase green for 10 s then yellow
// for 3: green at 8 s, yellow at 17.5 s and red once the crossing lanes have their green.
TEST_F(WindowRoute, ATrafficLightIsLitInTheColourOfEachPhase) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::string script = "1.2 click LetsGoButton\n";
  const std::vector<std::string> times = {"8", "17.5", "20.5"};
  for (const std::string& t : times) {
    script += t + " locate TrafficLight1\n" + t + " screenshot " +
              (test::artefacts() / ("traffic-light-" + t + ".png")).string() + "\n";
  }
  Result r = playFrom("light", {3.5, 0, -62}, {{3.5, 0, -31}, {0, 0, 11}, {0, 0, 20}},
                      script + "20.6 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::optional<Seen>> head = located(r, "TrafficLight1");
  ASSERT_EQ(head.size(), times.size()) << r.output;
  std::vector<Lamps> lit;
  for (std::size_t i = 0; i < times.size(); ++i) {
    ASSERT_TRUE(head[i]) << "the light is in view at " << times[i] << " s";
    std::optional<Screenshot> shot =
        test::loadPng(test::artefacts() / ("traffic-light-" + times[i] + ".png"));
    ASSERT_TRUE(shot);
    lit.push_back(lampsIn(*shot, *head[i]));
  }
  EXPECT_TRUE(lit[0].green > 0 && lit[0].red == 0 && lit[0].yellow == 0) << "green";
  EXPECT_TRUE(lit[1].yellow > 0 && lit[1].red == 0 && lit[1].green == 0) << "yellow";
  EXPECT_TRUE(lit[2].red > 0 && lit[2].yellow == 0 && lit[2].green == 0) << "red";
}

// Parked at the Depot Gate with the doors open, the door camera looks at the door: the first
// passenger sets off 5 s after the doors open and is seen at the middle of the screen as she
// reaches the door.
TEST_F(WindowRoute, ThePassengerWalksInAtTheDoorUnderTheDoorCamera) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::string script =
      "1.2 click LetsGoButton\n1.5 enter ParkBus1\n2 click StartButtton\n2.5 click DoorButton\n";
  for (double t = 7.6; t < 9.3; t += 0.2) script += std::to_string(t) + " locate Passenger1_1\n";
  Result r = playFrom("door", {0, 0, 20}, nlohmann::json::array(), script + "9.4 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::optional<Seen>> passenger = located(r, "Passenger1_1");
  ASSERT_FALSE(passenger.empty()) << r.output;
  bool atTheDoor = false;
  for (const std::optional<Seen>& seen : passenger) {
    if (seen && seen->pixels > 500 && seen->middleX() > kWidth / 3 &&
        seen->middleX() < 2 * kWidth / 3) {
      atTheDoor = true;
    }
  }
  EXPECT_TRUE(atTheDoor) << r.output;
}

// The door camera stands on the pavement ahead of the door looking back at it: the bus takes a
// small part of the picture (from beside the door its panels would be a wall over a third of the
// screen) and the passenger walking in is seen at it, for the shortest bus and the
// longest alike.
TEST_F(WindowRoute, TheDoorCameraSeesTheDoorAndThePassengerNotAWallOfTheBus) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  struct Bus {
    int index;
    const char* name;
  };
  for (const Bus& bus : {Bus{0, "City Hopper"}, Bus{5, "Express Titan"}}) {
    std::string script =
        "1.2 click LetsGoButton\n1.5 enter ParkBus1\n2 click StartButtton\n2.5 click DoorButton\n"
        "8.4 locate Passenger1_1\n8.4 locate \"" +
        std::string(bus.name) + "\"\n8.5 quit\n";
    Result r = playFrom("door-view" + std::to_string(bus.index), {0, 0, 20},
                        nlohmann::json::array(), script, {}, "--bus " + std::to_string(bus.index));
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::optional<Seen>> passenger = located(r, "Passenger1_1");
    std::vector<std::optional<Seen>> body = located(r, bus.name);
    ASSERT_EQ(passenger.size(), 1u) << r.output;
    ASSERT_EQ(body.size(), 1u) << r.output;
    ASSERT_TRUE(passenger[0] && body[0]) << bus.name << r.output;
    EXPECT_LT(body[0]->pixels, kWidth * kHeight / 4) << bus.name << " fills the picture";
    EXPECT_GT(passenger[0]->pixels, 500) << bus.name;
    EXPECT_GT(passenger[0]->middleX(), body[0]->x) << "at the door, " << bus.name;
    EXPECT_LT(passenger[0]->middleX(), body[0]->x + body[0]->w) << "at the door, " << bus.name;
  }
}

}  // namespace
}  // namespace fb

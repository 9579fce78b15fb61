// Driving into a stop, as a player does (no `enter`): the stop takes the bus once it stands
// wholly inside its bay, and the door button comes back only when every passenger waiting
// there is aboard, wherever in the bay the bus was taken (buses of every length, slow or fast).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/HeadlessRunner.h"

namespace fb {
namespace {

struct Approach {
  const char* what;
  int mode;
  int bus;
  float length;  // the bus's, from data/buses.json
  int seats;     // its seats, from there too
  float throttle;
  float stopZ;  // the first stop, straight ahead of the spawn, facing +z
  int waiting;
};

void PrintTo(const Approach& a, std::ostream* os) {
  *os << a.what << ": mode " << a.mode << ", bus " << a.bus << " of " << a.length
      << " m at throttle " << a.throttle << ", stop at z=" << a.stopZ << ", " << a.waiting
      << " waiting";
}

// Drives straight at the first stop and brakes once the bus must be in; opens the doors when
// the getting-ready countdown has brought the door button, then watches the button and the
// count of passengers aboard until they are all in, and closes.
std::string script(const Approach& c) {
  std::ostringstream s;
  s << "0.1 click LetsGoButton\n0.5 drive " << c.throttle << " 0 0\n";
  for (int i = 1; i <= 60; ++i) s << 0.5 + 0.25 * i << " dump bus\n";
  s << "16 drive 0 0 1\n22 click DoorButton\n";
  for (int i = 1; i <= 40; ++i) {
    s << 22 + 0.5 * i << " dump DoorButton\n" << 22 + 0.5 * i << " dump Passengers\n";
  }
  s << "42.5 click DoorButton\n43 dump bus\n43 quit\n";
  return s.str();
}

struct Pose {
  float x = 0.0f;
  float z = 0.0f;
  bool kinematic = false;
};

std::vector<Pose> buses(const std::string& output) {
  std::vector<Pose> poses;
  for (const std::string& line : test::linesStartingWith(output, "bus ")) {
    Pose p;
    int kinematic = 0;
    float y = 0.0f;
    std::size_t at = line.find(" pos=");
    std::size_t frozen = line.find(" kinematic=");
    if (at == std::string::npos || frozen == std::string::npos) continue;
    std::sscanf(line.c_str() + at, " pos=%f,%f,%f", &p.x, &y, &p.z);
    std::sscanf(line.c_str() + frozen, " kinematic=%d", &kinematic);
    p.kinematic = kinematic == 1;
    poses.push_back(p);
  }
  return poses;
}

class StopBays : public ::testing::TestWithParam<Approach> {};

TEST_P(StopBays, TakeTheBusInsideTheBayAndWaitForEveryPassenger) {
  const Approach& c = GetParam();
  test::TempDir dir;
  RunOptions options;
  options.mode = c.mode;
  options.level = 0;
  options.bus = c.bus;
  options.script = dir.write("script.txt", script(c));
  std::ostringstream out;
  ASSERT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kOk) << out.str();
  std::string output = out.str();
  EXPECT_EQ(test::linesStartingWith(output, "error: "), std::vector<std::string>{}) << output;

  std::vector<Pose> poses = buses(output);
  ASSERT_FALSE(poses.empty()) << output;
  const Pose* taken = nullptr;
  for (const Pose& p : poses) {
    if (p.kinematic && !taken) taken = &p;
  }
  ASSERT_NE(taken, nullptr) << c.what << ": the stop never took the bus\n" << output;
  // The default bay: 16 m long, 4.5 m wide round the stop's point.
  EXPECT_GE(taken->z - 0.5f * c.length, c.stopZ - 8.0f) << c.what << ": its back is in the bay";
  EXPECT_LE(taken->z + 0.5f * c.length, c.stopZ + 8.0f) << c.what << ": and its front";
  EXPECT_NEAR(taken->x, 0.0f, 1.0f) << c.what;

  std::vector<std::string> shown = test::dumped(output, "DoorButton", "active");
  std::vector<std::string> aboard = test::dumped(output, "Passengers", "text");
  ASSERT_EQ(shown.size(), aboard.size());
  std::string all = "\"" + std::to_string(c.waiting) + " / " + std::to_string(c.seats) + "\"";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == "1") {
      EXPECT_EQ(aboard[i], all) << c.what << ": the button is back early";
    }
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "1") << c.what;
  EXPECT_EQ(aboard.back(), all) << c.what;
  EXPECT_FALSE(poses.back().kinematic) << c.what << ": closing released the bus";
}

INSTANTIATE_TEST_SUITE_P(
    DrivenIn, StopBays,
    ::testing::Values(
        // City level 1, the Depot Gate at z = 20 with two waiting; the bus started at z = 0.
        Approach{"City Hopper slowly", 0, 0, 10.5f, 12, 0.4f, 20.0f, 2},
        Approach{"City Hopper at full throttle", 0, 0, 10.5f, 12, 1.0f, 20.0f, 2},
        Approach{"Metro Liner", 0, 1, 12.0f, 16, 0.6f, 20.0f, 2},
        Approach{"Express Titan", 0, 5, 13.5f, 18, 0.6f, 20.0f, 2},
        // Parking level 1, Bay A at z = 15 with one lot checker.
        Approach{"City Hopper into Bay A", 4, 0, 10.5f, 12, 0.5f, 15.0f, 1}),
    [](const ::testing::TestParamInfo<Approach>& param) {
      std::string name;
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace fb

// The "vehicle" block of a bus in the bus data file: read as given, derived from the bus's size
// where left out, and every bad value an error line with the default in its place.

#include "content/VehicleTuningReader.h"

#include <gtest/gtest.h>

#include "content/BusCatalog.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb {
namespace {

// Opens the file's outer object and ends in a comma, so it is not valid JSON until `load` adds the
// bus list and closes it. The cabin has to be complete: the tests below count log lines, and a
// line about the cabin would break those counts.
const std::string kCabin =
    R"({"cabin": {"boardingPath": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0],
    [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0]], "dropPath": [[0, 0, 0], [1, 0, 0]]}, )";

// Each test goes through `load`, which writes a whole bus file and reads it back through the
// catalog, so the block is tested the way the game's bus data reaches it. The log then holds the
// lines of the latest load only.
class VehicleBlock : public ::testing::Test {
 protected:
  // One 2.4 x 3 x 10 m bus with `vehicle` as its block (none when empty).
  VehicleTuning load(const std::string& vehicle) {
    log.clear();
    std::string bus = R"({"name": "A", "price": 0, "stats": [1, 1, 1], "size": [2.4, 3, 10])";
    // An empty argument leaves the key out altogether, which is a different input from an empty
    // block.
    if (!vehicle.empty()) bus += R"(, "vehicle": )" + vehicle;
    // The closing text ends the bus, the bus list and the object that `kCabin` opened, in that
    // order.
    BusCatalog catalog =
        BusCatalog::load(dir.write("buses.json", kCabin + R"("buses": [)" + bus + "}]}"), log);
    // Returned by value, because the catalog it comes from ends with this call.
    return catalog.buses().at(0).vehicle;
  }
  bool logged(const std::string& text) const { return log.contains(text); }

  test::TempDir dir;
  Log log;
};

TEST_F(VehicleBlock, LeftOutGivesTheDefaultsOnAFootprintFromTheSize) {
  VehicleTuning t = load("");
  VehicleTuning defaults;
  // The bus is 10 m long, so 0.6 x 10 gives 6 m; its width of 2.4 m gives a track of 2 m, 0.4 m
  // less.
  EXPECT_FLOAT_EQ(t.wheelBase, 6.0f) << "0.6 of the length";
  EXPECT_FLOAT_EQ(t.track, 2.0f) << "the width less the tyres";
  EXPECT_EQ(t.topSpeed, defaults.topSpeed);
  EXPECT_EQ(t.suspensionStiffness, defaults.suspensionStiffness);
  EXPECT_FALSE(logged("vehicle")) << "the block is optional";
}

TEST_F(VehicleBlock, ReadsEveryFieldAsGiven) {
  // The wheel base of 5.5 and the track of 2.2 differ from the 6 and 2 derived from the size, so
  // they show that a given value wins. The engine speeds must stay in order, here 650 < 1000 <
  // 2200 < 2600, or the engine and gearbox would fall back to their defaults.
  VehicleTuning t = load(R"({"engineForce": 20000, "topSpeed": 70, "reverseTopSpeed": 12,
      "brakeForce": 80000, "maxSteerAngle": 30, "wheelRadius": 0.55, "wheelBase": 5.5,
      "track": 2.2, "suspensionRestLength": 0.4, "suspensionStiffness": 30,
      "suspensionDamping": 3, "suspensionCompression": 5, "maxTravel": 0.3,
      "frictionSlip": 1.8, "rollInfluence": 0, "pitchInfluence": 3, "steerTime": 0.6,
      "torqueCurve": [[600, 0.5], [1300, 1], [2600, 0.7]], "idleRpm": 650, "maxRpm": 2600,
      "gearRatios": [3, 2, 1], "finalDrive": 5, "shiftUpRpm": 2200, "shiftDownRpm": 1000,
      "shiftTime": 0.5})");
  // Fails once for each line logged and shows its text, so a refused field is named directly.
  for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(t.engineForce, 20000.0f);
  EXPECT_EQ(t.topSpeed, 70.0f);
  EXPECT_EQ(t.reverseTopSpeed, 12.0f);
  EXPECT_EQ(t.brakeForce, 80000.0f);
  EXPECT_EQ(t.maxSteerAngle, 30.0f);
  EXPECT_FLOAT_EQ(t.wheelRadius, 0.55f);
  EXPECT_FLOAT_EQ(t.wheelBase, 5.5f);
  EXPECT_FLOAT_EQ(t.track, 2.2f);
  EXPECT_FLOAT_EQ(t.suspensionRestLength, 0.4f);
  EXPECT_EQ(t.suspensionStiffness, 30.0f);
  EXPECT_EQ(t.suspensionDamping, 3.0f);
  EXPECT_EQ(t.suspensionCompression, 5.0f);
  EXPECT_FLOAT_EQ(t.maxTravel, 0.3f);
  EXPECT_FLOAT_EQ(t.frictionSlip, 1.8f);
  EXPECT_EQ(t.rollInfluence, 0.0f) << "the low end of a range is allowed";
  EXPECT_EQ(t.pitchInfluence, 3.0f);
  EXPECT_FLOAT_EQ(t.steerTime, 0.6f);
  ASSERT_EQ(t.torqueCurve.size(), 3u);
  EXPECT_EQ(t.torqueCurve[1].rpm, 1300.0f);
  EXPECT_FLOAT_EQ(t.torqueCurve[2].share, 0.7f);
  EXPECT_EQ(t.idleRpm, 650.0f);
  EXPECT_EQ(t.maxRpm, 2600.0f);
  // The outer parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(t.gearRatios, (std::vector<float>{3, 2, 1}));
  EXPECT_EQ(t.finalDrive, 5.0f);
  EXPECT_EQ(t.shiftUpRpm, 2200.0f);
  EXPECT_EQ(t.shiftDownRpm, 1000.0f);
  EXPECT_FLOAT_EQ(t.shiftTime, 0.5f);
}

TEST_F(VehicleBlock, ABadValueIsNamedAndTheDefaultStandsIn) {
  struct Case {
    const char* block;
    const char* error;
    // A pointer to a member lets one table check a different float field in each row; it is
    // applied to the loaded tuning with `.*`.
    float VehicleTuning::*field;
    float kept;
  };
  const Case cases[] = {
      {R"({"topSpeed": 500})",
       "bus 0: vehicle: field 'topSpeed': expected 10 to 150 km/h; using 60",
       &VehicleTuning::topSpeed, 60.0f},
      {R"({"topSpeed": "fast"})", "bus 0: vehicle: field 'topSpeed': expected a number",
       &VehicleTuning::topSpeed, 60.0f},
      {R"({"brakeForce": -1})", "field 'brakeForce': expected 1000 to 500000 N",
       &VehicleTuning::brakeForce, 55000.0f},
      {R"({"rollInfluence": 1.5})", "field 'rollInfluence': expected 0 to 1; using 0.1",
       &VehicleTuning::rollInfluence, 0.1f},
      {R"({"wheelBase": 12})", "field 'wheelBase': expected 1 to 10 m; using 6",
       &VehicleTuning::wheelBase, 6.0f},
      {R"({"track": 3})", "field 'track': expected 0.5 to 2.4 m; using 2", &VehicleTuning::track,
       2.0f},
      {R"({"maxTravel": 0})", "field 'maxTravel': expected 0.05 to 1 m", &VehicleTuning::maxTravel,
       0.25f},
      {R"({"shiftTime": 3})", "field 'shiftTime': expected 0 to 2 s; using 0.35",
       &VehicleTuning::shiftTime, 0.35f},
      {R"({"pitchInfluence": -1})", "field 'pitchInfluence': expected 0 to 8; using 1",
       &VehicleTuning::pitchInfluence, 1.0f},
      {R"({"topspeed": 70})", "bus 0: vehicle: field 'topspeed': is not a vehicle setting; ignored",
       &VehicleTuning::topSpeed, 60.0f},
      {R"([70])", "bus 0: field 'vehicle': expected an object of vehicle settings",
       &VehicleTuning::topSpeed, 60.0f},
  };
  for (const Case& c : cases) {
    VehicleTuning t = load(c.block);
    EXPECT_TRUE(logged(c.error)) << c.block << "\nwanted: " << c.error;
    EXPECT_FLOAT_EQ(t.*c.field, c.kept) << c.block;
    EXPECT_EQ(log.lines().size(), 1u) << c.block << ": one line for one bad field";
  }
}

// A list of the gearbox or the engine, or engine speeds that would make the gearbox hunt or
// never leave first, is one line and the default gearbox or engine as a whole.
TEST_F(VehicleBlock, ABadGearboxOrEngineIsOneLineAndItsDefaults) {
  const VehicleTuning defaults;
  const char* ratios = "field 'gearRatios': expected 1 to 8 falling ratios";
  const char* curve = "field 'torqueCurve': expected 2 to 12 [rpm, share of the peak] points";
  const char* order = "field 'shiftUpRpm': expected idleRpm < shiftDownRpm < shiftUpRpm";
  struct Case {
    const char* block;
    const char* error;
  };
  // `[3, 0.1]` has a valid count and does fall, so it is the value 0.1 that is refused. Among the
  // curves, the rows break rising speeds, a share of at most 1, some share above 0, two points at
  // least, and two numbers a point. The last curve is well formed, but it ends at 1800 rpm and
  // fails against the other engine speeds, hence the order error.
  const Case cases[] = {
      {R"({"gearRatios": [1, 2]})", ratios},
      {R"({"gearRatios": []})", ratios},
      {R"({"gearRatios": "3, 2"})", ratios},
      {R"({"gearRatios": [3, 2, 1, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3]})", ratios},
      {R"({"gearRatios": [3, 0.1]})", ratios},
      {R"({"torqueCurve": [[1000, 1], [900, 1]]})", curve},
      {R"({"torqueCurve": [[1000, 1.5], [2400, 1]]})", curve},
      {R"({"torqueCurve": [[1000, 0], [2400, 0]]})", curve},
      {R"({"torqueCurve": [[1000, 1]]})", curve},
      {R"({"torqueCurve": [[1000, 1], [2400]]})", curve},
      {R"({"shiftDownRpm": 2200})", order},
      {R"({"idleRpm": 1200})", order},
      {R"({"maxRpm": 2000})", order},
      {R"({"torqueCurve": [[700, 1], [1800, 1]]})", order},
  };
  for (const Case& c : cases) {
    VehicleTuning t = load(c.block);
    EXPECT_TRUE(logged(c.error)) << c.block << "\nwanted: " << c.error;
    EXPECT_EQ(log.lines().size(), 1u) << c.block << ": one line for one bad setting";
    // These are checked in every case, whichever setting was bad: a refused value such as a
    // `shiftDownRpm` of 2200 must not survive next to default neighbours.
    EXPECT_EQ(t.gearRatios, defaults.gearRatios) << c.block;
    EXPECT_EQ(t.torqueCurve.size(), defaults.torqueCurve.size()) << c.block;
    EXPECT_EQ(t.shiftUpRpm, defaults.shiftUpRpm) << c.block;
    EXPECT_EQ(t.shiftDownRpm, defaults.shiftDownRpm) << c.block;
    EXPECT_EQ(t.idleRpm, defaults.idleRpm) << c.block;
  }
}

// The garage's stat bars (speed, handling, capacity) promise what the tuning delivers.
TEST(ShippedBuses, AFasterBarMeansAFasterBusAndEveryBusCanStop) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  const std::vector<BusSpec>& buses = content.buses.buses();
  for (const BusSpec& bus : buses) {
    EXPECT_GE(bus.vehicle.topSpeed, 50.0f) << bus.name;
    EXPECT_LE(bus.vehicle.topSpeed, 70.0f) << bus.name;
    // Force over mass is the deceleration. With the default 55000 N, for example, a bus could
    // weigh up to about 12,200 kg and still reach 4.5 m/s2, so a heavier one needs more brake
    // force.
    EXPECT_GE(bus.vehicle.brakeForce / bus.mass, 4.5f) << bus.name << ": decelerates, m/s2";
    EXPECT_LT(bus.vehicle.wheelBase, bus.size.z) << bus.name;
    for (const BusSpec& other : buses) {
      // Compares every ordered pair of buses. Equal bars promise nothing, which also skips the bus
      // paired with itself; a higher bar needs a strictly higher top speed.
      if (other.stats[0] > bus.stats[0]) {
        EXPECT_GT(other.vehicle.topSpeed, bus.vehicle.topSpeed) << other.name << " " << bus.name;
      }
    }
  }
}

}  // namespace
}  // namespace fb

/*
 * Feeds small JSON worlds to the world reader and checks both what comes back and what is logged.
 * Each test makes a log first and then a reader on it with a file name, because the reader writes
 * its error lines there, while the returned world stays usable even when the input is bad. The
 * cases run from single broken entries, through looks that fall back to defaults, to a full hilly
 * world whose ground heights are sampled across a road.
 */
#include "content/WorldReader.h"

#include <gtest/gtest.h>

#include "content/ContentReader.h"
#include "engine/Log.h"

namespace fb {
namespace {

// The text is the world's value alone, not a whole level file, and must be well-formed JSON, since
// the parser throws on anything else. The error is only a part of the expected line.
struct Case {
  const char* json;
  const char* error;
};

// Each broken entry is named with its field and dropped; the rest of the world stays.
TEST(WorldReader, NamesAndDropsEachBrokenEntry) {
  // List entries are counted from 1 in the errors. The 9000 by 10 ground has a spacing above 0 and
  // is still refused, so a step of 1 is too fine for that size.
  const Case cases[] = {
      {R"({"ground": {"kind": "lava"}})", "world: ground: field 'kind': expected \"flat\" or"},
      {R"({"ground": {"kind": "hills", "size": [100, 100], "spacing": 0}})",
       "world: ground: field 'spacing': expected a size above 0"},
      {R"({"ground": {"kind": "hills", "size": [9000, 10], "spacing": 1}})",
       "world: ground: field 'spacing'"},
      {R"({"ground": {"kind": "hills", "hills": [{"position": [0, 0], "radius": -2, "height": 3}]}})",
       "world: hill 1: field 'height': expected a radius above 0"},
      {R"({"ground": {"kind": "hills", "corridors": [{"points": [[0, 0]]}]}})",
       "world: corridor 1: field 'points': expected two or more [x, z] points"},
      {R"({"scenery": [{"kind": "Tower 2", "position": [0, 0, 0], "size": [1, 1, 1]}]})",
       "world: scenery 1: field 'kind': expected a name of letters"},
      {R"({"scenery": [{"kind": "Rock", "position": [0, 0, 0], "size": [1, 0, 1]}]})",
       "world: scenery 1: field 'size': expected three sizes above 0"},
      {R"({"grip": 0})", "world: field 'grip': expected a share above 0"},
      {R"({"fog": {"colour": [2, 0, 0], "start": 1, "end": 2}})",
       "world: fog: field 'colour': expected three shares"},
      {R"({"fog": {"colour": [1, 1, 1], "start": 50, "end": 10}})",
       "world: fog: field 'end': expected 0 <= start < end"},
      {R"([1, 2])", "field 'world': expected an object"},
      {R"({"style": "Moon"})", "world: field 'style': expected \"City\", \"OffRoad\""},
      {R"({"sky": [0.5, 1.5, 0.5]})", "world: field 'sky': expected three shares from 0 to 1"},
      {R"({"sky": "blue"})", "world: field 'sky': expected three shares"},
      {R"({"ground": {"kind": "flat", "colour": [0.1, -0.2, 0.1]}})",
       "world: ground: field 'colour': expected three shares"},
      {R"({"dressing": {"seed": -4}})", "world: dressing: field 'seed': expected a whole number"},
      {R"({"dressing": {"seed": 2.5}})", "world: dressing: field 'seed': expected a whole number"},
  };
  for (const Case& c : cases) {
    Log log;
    ContentReader in(log, "SnowMode.json");
    WorldSpec world = WorldReader::read(in, nlohmann::json::parse(c.json));
    // Has to stop the test when nothing was logged, because the next checks read the first line.
    ASSERT_FALSE(log.lines().empty()) << c.json;
    EXPECT_NE(log.lines().front().text.find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << log.lines().front().text;
    EXPECT_NE(log.lines().front().text.find("SnowMode.json: "), std::string::npos);
    // These hold for all the cases because none of them has a valid scenery, grip or fog entry; a
    // new case with one would need checks of its own.
    EXPECT_TRUE(world.scenery.empty());
    EXPECT_FLOAT_EQ(world.grip, 1.0f);
    EXPECT_FALSE(world.fog.has_value());
  }
}

// A bad style, colour or seed falls back to what a file without it gets: a City, the default
// sky and grass, seed 1 (a world that asked for decor keeps it).
TEST(WorldReader, ABadLookFallsBackToTheDefault) {
  Log log;
  ContentReader in(log, "CityMode.json");
  WorldSpec world = WorldReader::read(in, nlohmann::json::parse(R"({
      "style": "Moon", "sky": [2, 2, 2], "ground": {"kind": "flat", "colour": [1, 1]},
      "dressing": {"seed": -1}})"));
  // One line each for the style, the sky, the ground colour, which has two shares instead of
  // three, and the seed.
  EXPECT_EQ(log.lines().size(), 4u);
  const WorldSpec fallback;
  EXPECT_EQ(world.style, WorldStyle::City);
  EXPECT_FALSE(world.sky.has_value());
  EXPECT_EQ(world.ground.colour, fallback.ground.colour);
  // A bad seed still gives decor, with seed 1, whereas a world with no `dressing` block gets no
  // seed at all, as the last check of this test shows.
  EXPECT_EQ(world.dressingSeed, std::optional<std::uint32_t>(1u));

  // The first log already holds four lines, so the good world needs a fresh one to prove that it
  // logs none.
  Log clean;
  ContentReader good(clean, "SnowMode.json");
  world = WorldReader::read(good, nlohmann::json::parse(R"({
      "style": "Snow", "sky": [0.8, 0.8, 0.9], "dressing": {"seed": 31},
      "ground": {"kind": "hills", "colour": [0.9, 0.9, 0.95], "size": [40, 40]}})"));
  EXPECT_TRUE(clean.lines().empty()) << clean.lines().front().text;
  EXPECT_EQ(world.style, WorldStyle::Snow);
  EXPECT_EQ(world.sky, std::optional<glm::vec3>(glm::vec3(0.8f, 0.8f, 0.9f)));
  EXPECT_EQ(world.ground.colour, glm::vec3(0.9f, 0.9f, 0.95f)) << "hills keep the colour";
  EXPECT_EQ(world.dressingSeed, std::optional<std::uint32_t>(31u));
  EXPECT_FALSE(WorldReader::read(good, nlohmann::json::object()).dressingSeed)
      << "no dressing without a seed";
}

TEST(WorldReader, HillsRiseBesideTheirCorridorsAndLeaveThemFlat) {
  Log log;
  ContentReader in(log, "OffRoadMode.json");
  // The corridor runs along x = 0 and is flat for 8 m to each side; the 6 m blend then ends at x =
  // 14, where the hill stands at its full height. The hill is centred on x = 20 with a radius of
  // 30, so without the corridor it would also raise the road.
  WorldSpec world = WorldReader::read(in, nlohmann::json::parse(R"({
      "ground": {"kind": "hills", "center": [0, 0], "size": [200, 200], "spacing": 4,
                 "hills": [{"position": [20, 0], "radius": 30, "height": 10}],
                 "corridors": [{"points": [[0, -100], [0, 100]], "halfWidth": 8, "blend": 6}]},
      "scenery": [{"kind": "Rock", "position": [30, 0, 0], "size": [2, 2, 2]}],
      "grip": 0.8, "fog": {"colour": [0.5, 0.5, 0.5], "start": 10, "end": 90}})"));
  // The message reads the first line only when the check fails, and then there is one to read.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  const GroundSpec& g = world.ground;
  EXPECT_FLOAT_EQ(g.heightAt({0.0f, 0.0f}), 0.0f) << "on the road";
  EXPECT_FLOAT_EQ(g.heightAt({7.9f, 0.0f}), 0.0f) << "at the corridor's edge";
  EXPECT_NEAR(g.heightAt({20.0f, 0.0f}), 10.0f, 1e-3f) << "the hilltop, past the blend";
  // x = 11 is halfway through the blend, so the ground is already above the road but still lower
  // than at x = 14, where the blend ends.
  EXPECT_GT(g.heightAt({11.0f, 0.0f}), 0.0f);
  EXPECT_LT(g.heightAt({11.0f, 0.0f}), g.heightAt({14.0f, 0.0f})) << "rising from the road";
  // The grid is 200 m wide around 0 and so ends at x = 100; a point beyond it gives 0 rather than
  // an error.
  EXPECT_FLOAT_EQ(g.heightAt({150.0f, 0.0f}), 0.0f) << "off the grid";
  ASSERT_EQ(world.scenery.size(), 1u);
  EXPECT_FLOAT_EQ(world.grip, 0.8f);
  // Must stop the test if the fog is absent, since the next line dereferences it.
  ASSERT_TRUE(world.fog.has_value());
  EXPECT_FLOAT_EQ(world.fog->end, 90.0f);
}

}  // namespace
}  // namespace fb

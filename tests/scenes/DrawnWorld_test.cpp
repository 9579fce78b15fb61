// What a driving scene draws of its world: the roads under every lane, the terrain where the
// wheels roll, each level's bays, the scenery's models and the sky.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "content/LevelCatalog.h"
#include "engine/Log.h"
#include "look/Atmosphere.h"
#include "look/Look.h"
#include "look/MeshLook.h"
#include "look/MeshTiles.h"
#include "model/ModelLibrary.h"
#include "physics/PhysicsWorld.h"
#include "play/LevelManager.h"
#include "roads/GroundRect.h"
#include "scenes/GroundHeights.h"
#include "scenes/MeshFootprint.h"
#include "scenes/SceneryLooks.h"
#include "scenes/TerrainBuilder.h"
#include "support/GameFixture.h"

namespace fb {
namespace {

std::vector<const MeshLook*> meshesOf(const GameObject& o) {
  std::vector<const MeshLook*> out;
  for (const auto& c : o.components()) {
    if (const auto* m = dynamic_cast<const MeshLook*>(c.get())) out.push_back(m);
  }
  return out;
}

// The meshes of `looks` from `first` up to `end` as one, the way they show together: the window
// draws a scene's ground in tiles. `blend`: only the opaque ones, or only the see-through ones;
// nothing for both.
LookMesh joined(const std::vector<const MeshLook*>& looks, std::size_t first = 0,
                std::size_t end = SIZE_MAX, std::optional<bool> blend = false) {
  LookMesh out;
  for (std::size_t i = first; i < std::min(end, looks.size()); ++i) {
    const LookMesh& tile = *looks[i]->mesh;
    if (blend && tile.blend != *blend) continue;
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), tile.vertices.begin(), tile.vertices.end());
    for (std::uint32_t index : tile.indices) out.indices.push_back(base + index);
  }
  return out;
}

// The highest point of the mesh's triangles above (x, z), if any lies over it.
std::optional<float> heightOn(const LookMesh& mesh, glm::vec2 p) {
  auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
  std::optional<float> best;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
    glm::vec2 pa(a.x, a.z), pb(b.x, b.z), pc(c.x, c.z);
    float area = cross(pb - pa, pc - pa);
    if (std::abs(area) < 1e-9f) continue;
    float wa = cross(pb - p, pc - p) / area;
    float wb = cross(pc - p, pa - p) / area;
    float wc = 1.0f - wa - wb;
    if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
    float y = wa * a.y + wb * b.y + wc * c.y;
    if (!best || y > *best) best = y;
  }
  return best;
}

class DrawnWorld : public test::GameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  const DrivingSceneSpec& scene() { return *content().drivingScene(GetParam()); }
};

// Every metre of every lane lies on the road's drawn surface, and every stop's bay is painted
// under the level's own root, over the stop: a lane off the road, or a bay left unpainted or
// shown for every level at once, is what a player would see first.
TEST_P(DrawnWorld, EveryLaneLiesOnTheDrawnRoadAndEveryLevelPaintsItsBays) {
  startScene(GetParam());
  GameObject& roads = object("Roads");
  std::vector<const MeshLook*> looks = meshesOf(roads);
  ASSERT_FALSE(looks.empty());
  EXPECT_FALSE(looks.front()->mesh->blend) << "the opaque surfaces first";
  MeshFootprint road(joined(looks));
  if (scene().roads) {
    int off = 0;
    for (const Lane& lane : scene().roads->lanes()) {
      for (std::size_t i = 1; i < lane.points.size(); ++i) {
        glm::vec3 a = lane.points[i - 1];
        glm::vec3 b = lane.points[i];
        for (float t = 0.0f; t < 1.0f; t += 1.0f / std::max(1.0f, glm::distance(a, b))) {
          glm::vec3 p = glm::mix(a, b, t);
          if (!road.covers({p.x, p.z})) ++off;
          EXPECT_LT(off, 1) << lane.name << " leaves the road at " << p.x << ", " << p.z;
          if (off > 0) return;
        }
      }
    }
  }
  const Levels& levels = *LevelManager::instance()->levelsOf(scene().modes.front().mode);
  for (std::size_t i = 0; i < scene().modes.front().levels.size(); ++i) {
    const LevelSpec& level = scene().modes.front().levels[i];
    GameObject* bays = levels.levels[i]->find("StopBays");
    ASSERT_NE(bays, nullptr) << "level " << i + 1;
    ASSERT_FALSE(meshesOf(*bays).empty());
    // Paint on snow fades into it: see-through.
    MeshFootprint paint(joined(meshesOf(*bays), 0, SIZE_MAX, std::nullopt));
    for (const StopSpec& stop : level.stops) {
      // The border runs just inside the bay's edge: a point on it, half way along its side.
      GroundRect bay{stop.at.position, stop.at.yaw, stop.bay.size};
      EXPECT_TRUE(paint.covers(bay.at(0.5f * bay.size.x - 0.07f, 0.0f)))
          << "level " << i + 1 << ", stop " << stop.name;
      if (!scene().roads) {
        EXPECT_TRUE(road.covers({stop.at.position.x, stop.at.position.z}))
            << "a car park's bay lies on its lot: level " << i + 1;
      }
    }
  }
}

// The drawn ground is where the wheels' rays land: on the hills, at points between the grid's
// own, the terrain's triangles and the physics' height field agree to the millimetre (a
// different cut of a cell is off by decimetres on a slope), and the roads lie on top.
TEST_P(DrawnWorld, TheTerrainIsDrawnWhereTheWheelsRollAndTheRoadsLieOnIt) {
  startScene(GetParam());
  frames(1);
  GameObject& terrain = object("Terrain");
  std::vector<const MeshLook*> looks = meshesOf(terrain);
  ASSERT_FALSE(looks.empty());
  GroundHeights heights(scene().world.ground);
  // The hills' tiles first, then the flat ground's.
  const std::size_t hillTiles =
      scene().world.ground.hills
          ? MeshTiles::split(*TerrainBuilder::hills(scene().world.ground, heights),
                             TerrainBuilder::kHillTile)
                .size()
          : 0;
  const LookMesh ground = joined(looks);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> share(0.05f, 0.95f);
  glm::vec2 lo = scene().world.ground.hills ? heights.corner() : glm::vec2(-300.0f);
  glm::vec2 size = scene().world.ground.hills ? heights.extent() : glm::vec2(600.0f);
  PhysicsWorld& physics = engine.service<PhysicsWorld>();
  int sloped = 0;
  int seen = 0;
  for (int i = 0; i < 300; ++i) {
    glm::vec2 p = lo + size * glm::vec2(share(random), share(random));
    std::optional<float> drawn = heightOn(ground, p);
    ASSERT_TRUE(drawn) << p.x << ", " << p.y;
    auto hit = physics.raycast({p.x, 300.0f, p.y}, {p.x, -50.0f, p.y});
    ASSERT_TRUE(hit);
    const std::string& under = hit->collider->gameObject().name();
    if (under != "Ground" && under != "Hills") continue;  // a solid standing there
    ++seen;
    float expected =
        scene().world.ground.hills ? hit->point.y : hit->point.y + TerrainBuilder::kFlatHeight;
    EXPECT_NEAR(*drawn, expected, 2e-3f) << p.x << ", " << p.y;
    if (hit->point.y > 0.5f) ++sloped;
  }
  EXPECT_GT(seen, 150);
  if (scene().world.ground.hills) {
    EXPECT_GT(sloped, 20) << "the samples climb the hills";
  }
  // The flat ground reaches out to the fog all round and leaves a hole for the hills, so the
  // two never lie one in the other.
  MeshFootprint flat(joined(looks, hillTiles));
  for (glm::vec2 far : {glm::vec2(-2900.0f), glm::vec2(2900.0f), glm::vec2(2900.0f, -2900.0f)}) {
    EXPECT_TRUE(flat.covers(far));
  }
  if (scene().world.ground.hills) {
    ASSERT_GT(hillTiles, 1u) << "the hills are drawn in tiles";
    ASSERT_GT(looks.size(), hillTiles + 1) << "and so is the flat ground";
    EXPECT_FALSE(flat.covers(lo + 0.5f * size)) << "under the hills";
    EXPECT_FALSE(flat.covers(lo + glm::vec2(0.5f))) << "just inside the hills' corner";
    EXPECT_TRUE(flat.covers(lo - glm::vec2(0.5f))) << "just outside it";
  }
  // Each road corner stands on the ground drawn under it, a little above.
  const LookMesh road = joined(meshesOf(object("Roads")));
  for (std::size_t v = 0; v < road.vertices.size(); v += 997) {
    glm::vec3 p = road.vertices[v].position;
    std::optional<float> under = heightOn(ground, {p.x, p.z});
    if (!under) continue;
    EXPECT_GT(p.y, *under + 0.01f) << p.x << ", " << p.z;
    EXPECT_LT(p.y, *under + 1.0f) << p.x << ", " << p.z;
  }
}

// Each world's sky and haze come from its file: a missing fog gives the default haze, and the
// snow's is the thickest.
TEST_P(DrawnWorld, TheSkyAndTheFogAreTheWorldsOwn) {
  startScene(GetParam());
  const Atmosphere* air = object("Atmosphere").getComponent<Atmosphere>();
  ASSERT_NE(air, nullptr);
  const WorldSpec& world = scene().world;
  glm::vec3 sky = world.sky ? *world.sky : world.fog ? world.fog->colour : Atmosphere().sky;
  EXPECT_EQ(air->sky, sky);
  if (world.fog) {
    EXPECT_NEAR(air->fogDensity, 1.98f / world.fog->end, 1e-6f);
  }
  const DrivingSceneSpec& snow = *content().drivingScene("SnowMode");
  EXPECT_LE(air->fogDensity, 1.98f / snow.world.fog->end + 1e-6f);
}

// Every scenery solid keeps its collider's box as the file sizes it, standing where the file
// puts it on the ground drawn there (a rock left at height 0 inside a hill would be a model the
// bus drives through), and the kinds that have a model wear one, stretched to the solid's box
// (a building) or scaled to its height (a tree).
TEST_P(DrawnWorld, TheSceneryWearsItsKindsModelsOverUnchangedColliders) {
  startScene(GetParam());
  std::vector<Collider*> colliders;
  object("Scenery").getComponentsInChildren(colliders);
  ASSERT_EQ(colliders.size(), scene().world.scenery.size());
  std::set<std::string> buildings;
  GroundHeights heights(scene().world.ground);
  int onHills = 0;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const ScenerySpec& s = scene().world.scenery[i];
    const GameObject& o = colliders[i]->gameObject();
    glm::vec3 standing = s.at.position;
    standing.y += heights.at({standing.x, standing.z});
    EXPECT_EQ(o.transform().position(), standing) << o.name() << " stands on the ground";
    if (standing.y > 0.5f) ++onHills;
    EXPECT_EQ(colliders[i]->size, s.size) << o.name();
    EXPECT_FLOAT_EQ(colliders[i]->center.y, 0.5f * s.size.y) << o.name();
    const Look* look = o.getComponent<Look>();
    ASSERT_NE(look, nullptr) << o.name();
    bool hasModel = !SceneryLooks::models(s.kind, scene().world.style).empty();
    EXPECT_EQ(look->model.empty(), !hasModel) << o.name();
    if (!hasModel) continue;
    if (s.kind == "Building") buildings.insert(look->model);
    glm::vec3 made(0.0f);
    for (const MadeModel& m : SceneryLooks::all()) {
      if (look->model == m.name) made = m.size;
    }
    glm::vec3 drawn = look->size * made;
    if (s.kind == "Tree") {
      EXPECT_NEAR(drawn.y, s.size.y, 1e-3f) << o.name();
      EXPECT_FLOAT_EQ(look->size.x, look->size.z) << o.name() << " keeps its proportions";
    } else {
      EXPECT_LT(glm::length(drawn - s.size), 1e-3f) << o.name() << " fills its box";
    }
  }
  if (GetParam() == std::string("CityMode")) {
    EXPECT_EQ(buildings.size(), 4u) << "every building model shows somewhere";
  }
  if (scene().world.ground.hills) {
    EXPECT_GT(onHills, 0) << "some solids stand on the hills, raised onto them";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawnWorld, ::testing::ValuesIn(GameContent::kDrivingScenes),
                         [](const auto& test) { return std::string(test.param); });

// Every model the scenery's table names is a file of the game's, made at the size the table
// scales it from: a renamed model, or one made bigger, would draw a stand-in box or a giant.
TEST(SceneryModels, EveryKindsModelIsAFileOfTheGameMadeAtTheTablesSize) {
  Log log;
  ModelLibrary models(GameContent::defaultDir() / "models", log);
  for (const MadeModel& m : SceneryLooks::all()) {
    ASSERT_TRUE(std::filesystem::exists(GameContent::defaultDir() / "models" /
                                        (std::string(m.name) + ".glb")))
        << m.name;
    const ModelBounds& b = models.get(m.name).bounds;
    EXPECT_LT(glm::length(b.max - b.min - m.size), 0.05f) << m.name;
    EXPECT_NEAR(b.min.y, 0.0f, 0.01f) << m.name << " stands on its origin";
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  for (WorldStyle style :
       {WorldStyle::City, WorldStyle::OffRoad, WorldStyle::Snow, WorldStyle::Parking}) {
    for (const char* kind : {"Building", "Tree", "Rock"}) {
      EXPECT_FALSE(SceneryLooks::models(kind, style).empty()) << kind;
    }
  }
  EXPECT_EQ(SceneryLooks::models("Tree", WorldStyle::Snow).front().name, std::string("pine_snow"));
}

}  // namespace
}  // namespace fb

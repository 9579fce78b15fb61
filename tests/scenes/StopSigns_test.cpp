// Every stop's shelter carries the stop's name as its level file gives it, on the name board
// along the shelter model's top, facing the road.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameContent.h"
#include "engine/Log.h"
#include "look/SignText.h"
#include "model/ModelLibrary.h"
#include "scenes/GameScenes.h"
#include "support/GameFixture.h"

namespace fb::test {
namespace {

const DrivingSceneSpec& sceneOf(int mode) {
  const std::string name = GameScenes::sceneForMode(mode);
  for (const DrivingSceneSpec& scene : GameFixture::content().drivingScenes) {
    if (scene.scene == name) return scene;
  }
  throw std::runtime_error("no driving scene " + name);
}

class StopSigns : public GameFixture, public ::testing::WithParamInterface<int> {};

// Every level's shelters, not only the one started: a level is played from its root as built.
TEST_P(StopSigns, EachShelterShowsItsStopsName) {
  start(GetParam(), 0, 0);
  frames(2);
  std::size_t signs = 0;
  for (const ModeSpec& mode : sceneOf(GetParam()).modes) {
    if (mode.mode == LevelCatalog::kParkingMode) continue;
    GameObject& levels = object(mode.name + "Levels");
    for (std::size_t i = 0; i < mode.levels.size(); ++i) {
      const std::vector<StopSpec>& stops = mode.levels[i].stops;
      for (std::size_t k = 0; k < stops.size(); ++k) {
        const std::string path =
            "Level" + std::to_string(i + 1) + "/BusStop" + std::to_string(k + 1);
        SCOPED_TRACE(mode.name + " " + path);
        GameObject* shelter = levels.find(path);
        ASSERT_NE(shelter, nullptr);
        const SignText* sign = shelter->getComponent<SignText>();
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->text, stops[k].name);
        EXPECT_TRUE(sign->enabled());
        EXPECT_GE(sign->letterHeight, 0.25f);
        EXPECT_LE(sign->letterHeight, 0.35f);
        EXPECT_GT(sign->boardSize.y, sign->letterHeight) << "room round the letters";
        EXPECT_NE(sign->color, sign->boardColor) << "letters that stand out";
        ++signs;
      }
    }
  }
  EXPECT_GE(signs, 20u);
}

INSTANTIATE_TEST_SUITE_P(Modes, StopSigns, ::testing::Values(0, 1, 2));

// The box round what the model draws in `material`, in the model's space (its nodes moved
// only, as the shelter's are).
ModelBounds boundsOf(const Model& model, const std::string& material) {
  ModelBounds box{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const ModelNode& node : model.nodes) {
    if (node.mesh < 0) continue;
    glm::vec3 at(0.0f);
    for (const ModelNode* n = &node; n; n = n->parent < 0 ? nullptr : &model.nodes[n->parent])
      at += n->translation;
    for (const ModelPrimitive& p : model.meshes[node.mesh].primitives) {
      if (p.material < 0 || model.materials[p.material].name != material) continue;
      for (const glm::vec3& corner : p.positions) {
        box.min = glm::min(box.min, corner + at);
        box.max = glm::max(box.max, corner + at);
      }
    }
  }
  return box;
}

// Written on the middle of the board's front (+z, the road's side) and inside it.
class CityShelter : public GameFixture {};

TEST_F(CityShelter, TheNameIsWrittenOnTheModelsNameBoard) {
  start(0, 0, 0);
  const SignText* sign = object("BusStop1").getComponent<SignText>();
  ASSERT_NE(sign, nullptr);
  Log log;
  ModelLibrary library(GameContent::defaultDir() / "models", log);
  const Model& shelter = library.get("bus_stop");
  ASSERT_FALSE(shelter.isStandIn());
  const ModelBounds board = boundsOf(shelter, "name_board");
  ASSERT_LT(board.min.x, board.max.x) << "the model has a name board";
  const glm::vec3 middle = 0.5f * (board.min + board.max);
  EXPECT_NEAR(sign->offset.x, middle.x, 0.01f);
  EXPECT_NEAR(sign->offset.y, middle.y, 0.01f);
  EXPECT_NEAR(sign->offset.z, board.max.z, 0.01f) << "on its front face";
  EXPECT_LT(board.max.z - board.min.z, 0.2f) << "a board, its face towards +z";
  EXPECT_LE(sign->boardSize.x, board.max.x - board.min.x);
  EXPECT_LE(sign->boardSize.y, board.max.y - board.min.y);
  EXPECT_GT(sign->boardSize.x, 0.9f * (board.max.x - board.min.x)) << "filling the board";
}

}  // namespace
}  // namespace fb::test

// The window reads a frame's scene from the World's lists of enabled looks, mesh looks, signs,
// colliders and atmospheres: it must draw what a walk over every object draws, whatever was
// switched on, off, moved, copied or destroyed since the scene was built.

#include "window/SceneGather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/Atmosphere.h"
#include "look/Look.h"
#include "look/MeshLook.h"
#include "look/SignText.h"
#include "physics/Collider.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"
#include "window/CameraRig.h"
#include "window/ShapeInstances.h"

namespace fb::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

// The reference: every active object in hierarchy order, drawn by its first look while that is
// enabled (its model, its shape, else its enabled colliders in its colour), and by its enabled
// mesh looks and signs (at their offsets); an object without a look is not drawn. The last
// active atmosphere in that order is the sky.
void walkEveryObject(const World& world, const CameraShot& shot, double time, DrawList& out) {
  out.clear();
  world.visit([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (const auto* air = o.getComponent<Atmosphere>(); air && air->isActiveAndEnabled()) {
      out.sky = air->sky;
      out.fogDensity = air->fogDensity;
    }
    for (const auto& c : o.components()) {
      const auto* mesh = dynamic_cast<const MeshLook*>(c.get());
      if (mesh && mesh->enabled() && mesh->mesh) out.meshes.push_back(MeshDraw{mesh});
      const auto* sign = dynamic_cast<const SignText*>(c.get());
      if (sign && sign->enabled()) {
        out.signs.push_back(
            SignDraw{sign, glm::translate(o.transform().localToWorld(), sign->offset)});
      }
    }
    const Look* look = o.getComponent<Look>();
    if (!look || !look->enabled()) return;
    if (!look->model.empty()) {
      out.models.push_back(ModelDraw{look});
    } else if (look->shape != Look::Shape::Colliders) {
      ShapeInstances::look(o, *look, shot, time, out);
    } else {
      for (const auto& c : o.components()) {
        const auto* col = dynamic_cast<const Collider*>(c.get());
        if (col && col->enabled()) ShapeInstances::collider(o, *col, look->color, out);
      }
    }
  });
}

// The debug view's reference: every enabled collider of every active object.
void walkEveryCollider(const World& world, DrawList& out) {
  out.clear();
  world.visit([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
      const auto* col = dynamic_cast<const Collider*>(c.get());
      if (!col || !col->enabled()) continue;
      ShapeInstances::collider(o, *col, col->isTrigger ? SceneGather::kVolume : SceneGather::kSolid,
                               out);
    }
  });
}

template <class Draw>
std::vector<const void*> sortedLooks(const std::vector<Draw>& draws) {
  std::vector<const void*> looks;
  for (const Draw& d : draws) looks.push_back(d.look);
  std::sort(looks.begin(), looks.end());
  return looks;
}

// The signs and where each stands, sorted by sign.
std::vector<std::pair<const SignText*, glm::mat4>> sortedSigns(const DrawList& list) {
  std::vector<std::pair<const SignText*, glm::mat4>> signs;
  for (const SignDraw& d : list.signs) signs.emplace_back(d.sign, d.at);
  std::sort(signs.begin(), signs.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return signs;
}

// Each mesh's copies, solid and see-through apart, as sorted rows of their 20 numbers: the
// lists go look by look then collider by collider, the walk object by object.
using Rows = std::vector<std::array<float, 20>>;
std::vector<Rows> sortedCopies(const DrawList& list) {
  std::vector<Rows> all;
  for (const auto* lists : {&list.solid, &list.seeThrough}) {
    for (const auto& copies : *lists) {
      Rows rows;
      for (const DrawInstance& copy : copies) {
        std::array<float, 20> row{};
        std::memcpy(row.data(), &copy.model[0][0], 16 * sizeof(float));
        std::memcpy(row.data() + 16, &copy.color[0], 4 * sizeof(float));
        rows.push_back(row);
      }
      std::sort(rows.begin(), rows.end());
      all.push_back(std::move(rows));
    }
  }
  return all;
}

void expectAsTheWalkDraws(const World& world, double time) {
  CameraShot shot{{3.0f, 12.0f, -20.0f}, {0.0f, 1.0f, 5.0f}, 60.0f};
  DrawList listed;
  DrawList walked;
  listed.sky = walked.sky = glm::vec3(0.0f);
  SceneGather::gather(world, shot, time, listed);
  walkEveryObject(world, shot, time, walked);
  EXPECT_EQ(listed.size(), walked.size());
  EXPECT_EQ(sortedCopies(listed), sortedCopies(walked));
  EXPECT_EQ(listed.sky, walked.sky);
  EXPECT_EQ(listed.fogDensity, walked.fogDensity);
  EXPECT_EQ(sortedLooks(listed.models), sortedLooks(walked.models));
  EXPECT_EQ(sortedLooks(listed.meshes), sortedLooks(walked.meshes));
  EXPECT_EQ(sortedSigns(listed), sortedSigns(walked));
  DrawList debug;
  DrawList every;
  SceneGather::colliders(world, debug);
  walkEveryCollider(world, every);
  EXPECT_EQ(sortedCopies(debug), sortedCopies(every)) << "the debug view's colliders";
}

// A depot drawn by its collider with a gate volume tinted by its look, a sign and its name over
// the gate, coins, a walker whose figure hides its collider, confetti over the view, the ground
// (no look), a road built for it, a bench and a lamp drawn by models, a wall whose first look is
// off, a parked bus (off), a switched-off ball and a row of bollards (no look), built as a scene
// is.
struct SmallScene {
  explicit SmallScene(World& world) {
    world.beginBuild();
    depot = &world.create("Depot");
    depot->transform().setLocalScale({2, 1, 1});
    depot->addComponent<Collider>().size = {4, 3, 6};
    depot->addComponent<Look>();
    gate = &world.create("Gate", depot);
    gate->transform().setLocalPosition({0, 0, 3});
    gate->addComponent<Collider>().isTrigger = true;
    gate->addComponent<Look>().color = {0, 1, 0, 0.5f};
    GameObject& sign = world.create("Sign", gate);
    Look& board = sign.addComponent<Look>();
    board.shape = Look::Shape::Box;
    board.size = {1, 2, 0.1f};
    name = &gate->addComponent<SignText>();
    name->text = "Depot";
    name->offset = {0, 2.5f, 0.1f};
    coin = &world.create("Coin");
    coin->transform().setPosition({5, 1, 5});
    coin->addComponent<Collider>().isTrigger = true;
    coin->addComponent<Look>().color = {1, 0.8f, 0, 1};
    walker = &world.create("Walker");
    walker->transform().setPositionAndRotation({-4, 0, 8}, yawRotation(30.0f));
    walker->addComponent<Collider>().shape = ShapeKind::Capsule;
    figure = &walker->addComponent<Look>();
    figure->shape = Look::Shape::Capsule;
    GameObject& confetti = world.create("Confetti");
    Look& burst = confetti.addComponent<Look>();
    burst.shape = Look::Shape::Burst;
    burst.inFrontOfCamera = true;
    GameObject& ground = world.create("Ground");
    Collider& field = ground.addComponent<Collider>();
    field.shape = ShapeKind::HeightField;
    field.heightGrid =
        std::make_shared<HeightGrid>(HeightGrid{3, 3, 2.0f, {0, 0, 0, 0, 1, 0, 0, 0, 0}});
    ground.addComponent<MeshLook>().mesh = std::make_shared<LookMesh>();
    GameObject& bench = world.create("Bench");
    bench.addComponent<Collider>();
    bench.addComponent<Look>().model = "bench";
    lamp = &world.create("Lamp", depot);
    lamp->addComponent<Look>().model = "street_lamp";
    wall = &world.create("Wall");
    wall->addComponent<Collider>();
    wall->addComponent<Collider>().shape = ShapeKind::Sphere;
    wall->addComponent<Look>().setEnabled(false);
    wall->addComponent<Look>().shape = Look::Shape::Box;  // not its first: drawn by neither
    parked = &world.create("Parked");
    parked->setActive(false);
    parked->addComponent<Collider>().size = {2.5f, 3, 10};
    GameObject& driver = world.create("Driver", parked);
    driver.addComponent<Look>().shape = Look::Shape::Capsule;
    ball = &world.create("Ball");
    ball->addComponent<Collider>().shape = ShapeKind::Sphere;
    ball->getComponent<Collider>()->setEnabled(false);
    for (int i = 0; i < 40; ++i) {
      GameObject& bollard = world.create("Bollard");
      bollard.transform().setPosition({static_cast<float>(i), 0, -3});
      bollard.addComponent<Collider>().size = {0.2f, 1, 0.2f};
      bollards.push_back(&bollard);
    }
    world.create("Air").addComponent<Atmosphere>().fogDensity = 0.02f;
    world.endBuild();
  }

  GameObject* depot;
  GameObject* gate;
  SignText* name;
  GameObject* coin;
  GameObject* walker;
  Look* figure;
  GameObject* lamp;
  GameObject* wall;
  GameObject* parked;
  GameObject* ball;
  std::vector<GameObject*> bollards;
};

struct Change {
  const char* what;
  std::function<void(SmallScene&, GameEngine&)> apply;
};

class SceneChange : public ::testing::TestWithParam<Change> {};

TEST_P(SceneChange, DrawsWhatAWalkOverEveryObjectDraws) {
  GameEngine engine;
  SmallScene scene(engine.world());
  engine.frame(kStep);
  GetParam().apply(scene, engine);
  engine.frame(kStep);
  expectAsTheWalkDraws(engine.world(), 0.3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneChange,
    ::testing::Values(
        Change{"AsBuilt", [](SmallScene&, GameEngine&) {}},
        Change{"ARootSwitchedOff", [](SmallScene& s, GameEngine&) { s.depot->setActive(false); }},
        Change{"ARootSwitchedOffAndOnAgain",
               [](SmallScene& s, GameEngine& e) {
                 s.depot->setActive(false);
                 e.frame(kStep);
                 s.depot->setActive(true);
               }},
        Change{"AChildSwitchedOff", [](SmallScene& s, GameEngine&) { s.gate->setActive(false); }},
        Change{"AnInactiveRootSwitchedOn",
               [](SmallScene& s, GameEngine&) { s.parked->setActive(true); }},
        Change{"AFiguresLookDisabled",
               [](SmallScene& s, GameEngine&) { s.figure->setEnabled(false); }},
        Change{"AWallsLookEnabled",
               [](SmallScene& s, GameEngine&) { s.wall->getComponent<Look>()->setEnabled(true); }},
        Change{"ALampsModelTakenOff",
               [](SmallScene& s, GameEngine&) { s.lamp->getComponent<Look>()->model.clear(); }},
        Change{"ARoadsMeshLookSwitchedOff",
               [](SmallScene&, GameEngine& e) {
                 e.world().find("Ground")->getComponent<MeshLook>()->setEnabled(false);
               }},
        Change{"AColliderSwitchedOffAndOn",
               [](SmallScene& s, GameEngine&) {
                 Collider& c = *s.depot->getComponent<Collider>();
                 c.setEnabled(false);
                 c.setEnabled(true);
               }},
        Change{
            "ABallSwitchedOn",
            [](SmallScene& s, GameEngine&) { s.ball->getComponent<Collider>()->setEnabled(true); }},
        Change{"MovedUnderAnInactiveParent",
               [](SmallScene& s, GameEngine&) { s.coin->setParent(s.parked); }},
        Change{"MovedOutOfAnInactiveParent",
               [](SmallScene& s, GameEngine&) { s.parked->child(0)->setParent(nullptr); }},
        Change{"AnObjectDestroyed",
               [](SmallScene& s, GameEngine& e) { e.world().destroy(*s.depot); }},
        Change{
            "ALookDestroyed",
            [](SmallScene& s, GameEngine& e) { e.world().destroy(*s.coin->getComponent<Look>()); }},
        Change{"AFigureCopied",
               [](SmallScene& s, GameEngine& e) {
                 GameObject& copy = e.world().instantiate(*s.walker);
                 copy.transform().setPosition({9, 0, 9});
               }},
        Change{"ALookAddedToAnObjectWithColliders",
               [](SmallScene& s, GameEngine&) {
                 s.ball->getComponent<Collider>()->setEnabled(true);
                 s.ball->addComponent<Look>().color = {1, 0, 0, 1};
               }},
        Change{"MostOfTheBollardsDestroyed",
               [](SmallScene& s, GameEngine& e) {
                 for (std::size_t i = 0; i < s.bollards.size(); ++i) {
                   if (i % 8 != 3) e.world().destroy(*s.bollards[i]);
                 }
               }},
        Change{"ANameSwitchedOff", [](SmallScene& s, GameEngine&) { s.name->setEnabled(false); }}),
    [](const auto& test) { return std::string(test.param.what); });

// The lists' order is the order enabled: looks, then colliders, and a collider switched off
// and on again is drawn after the others of its mesh.
TEST(SceneGather, CopiesComeInTheOrderTheirComponentsWereEnabled) {
  GameEngine engine;
  SmallScene scene(engine.world());
  auto depotAt = [&engine] {
    DrawList list;
    SceneGather::gather(engine.world(), CameraShot{}, 0.0, list);
    const auto& cubes = list.solid[static_cast<std::size_t>(MeshKind::Cube)];
    auto depot = std::find_if(cubes.begin(), cubes.end(), [](const DrawInstance& c) {
      return c.model[0][0] == 8.0f && c.model[2][2] == 6.0f;  // 4 wide at a scale of 2
    });
    return std::pair(depot - cubes.begin(), cubes.end() - depot);
  };
  EXPECT_EQ(depotAt().first, 25) << "after the sign's board and the confetti's 24 sparks";
  Collider& depot = *scene.depot->getComponent<Collider>();
  depot.setEnabled(false);
  depot.setEnabled(true);
  EXPECT_EQ(depotAt().second, 1) << "the last cube: switched on after the others";
}

// One atmosphere a scene in the game; should there be more, the one enabled last is the sky.
TEST(SceneGather, TheAtmosphereEnabledLastIsTheSky) {
  GameEngine engine;
  World& world = engine.world();
  Atmosphere& day = world.create("Day").addComponent<Atmosphere>();
  day.fogDensity = 0.01f;
  GameObject& night = world.create("Night");
  night.addComponent<Atmosphere>().fogDensity = 0.05f;
  DrawList list;
  SceneGather::gather(world, CameraShot{}, 0.0, list);
  EXPECT_FLOAT_EQ(list.fogDensity, 0.05f);
  night.setActive(false);
  SceneGather::gather(world, CameraShot{}, 0.0, list);
  EXPECT_FLOAT_EQ(list.fogDensity, 0.01f) << "the other takes over";
  night.setActive(true);
  day.setEnabled(false);
  day.setEnabled(true);
  SceneGather::gather(world, CameraShot{}, 0.0, list);
  EXPECT_FLOAT_EQ(list.fogDensity, 0.01f) << "switched on after the other, though made before";
}

// City level 1 as it is played: the lists draw what the walk draws at the start, while the bus
// drives with the traffic about, and after the level is loaded afresh over it.
class CityGather : public GameFixture {
 protected:
  CityGather() {
    start(0, 0, 0);
    frames(2);
  }
  ~CityGather() override { VehicleInput::set({}); }
};

TEST_F(CityGather, DrawsWhatAWalkOverEveryObjectDraws) {
  {
    SCOPED_TRACE("at the start");
    expectAsTheWalkDraws(engine.world(), engine.clock().time());
  }
  clickObject(object("LetsGoButton"));
  VehicleInput::set(DriveInput{0.8f, 0.1f, 0.0f});
  seconds(4.0);
  {
    SCOPED_TRACE("driving");
    expectAsTheWalkDraws(engine.world(), engine.clock().time());
  }
  engine.scenes().loadNow("CityMode");
  frames(2);
  {
    SCOPED_TRACE("loaded afresh");
    expectAsTheWalkDraws(engine.world(), engine.clock().time());
  }
  DrawList list;
  SceneGather::gather(engine.world(), CameraShot{}, 0.0, list);
  EXPECT_GT(list.models.size(), 200u) << "the level's models are drawn";
  EXPECT_GE(list.meshes.size(), 2u) << "its roads and its ground are drawn";
}

}  // namespace
}  // namespace fb::test

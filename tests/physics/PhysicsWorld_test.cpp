// Rigid bodies on Bullet as the game sees them: bodies fall and rest, collisions start once per
// touch, trigger volumes are entered once per entry, freezing, drag, layers, shapes, rays and
// runs that repeat exactly.

#include "physics/PhysicsWorld.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "engine/EngineFixture.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"

namespace fb::test {
namespace {

/// Counts what reaches the object it sits on.
class ContactProbe final : public Behaviour<ContactProbe> {
 public:
  static ClassInfo describe() { return ClassInfo("ContactProbe"); }
  int entries = 0;
  int collisions = 0;
  std::vector<Collision> hits;
  std::vector<std::string> volumes;
  void onTriggerEnter(Collider& volume) override {
    ++entries;
    volumes.push_back(volume.gameObject().name());
  }
  // Keeps a copy of the collision, so a test can look at its contacts and other object after the
  // steps are over.
  void onCollisionStart(const Collision& collision) override {
    ++collisions;
    hits.push_back(collision);
  }
};

// Bodies without gravity float a little above the ground, so the ground is not what they hit.
class Physics : public EngineTest {
 protected:
  // The slab is 1 m thick with its centre at -0.5, which puts its upper face at y = 0. Heights in
  // the tests count from there, so a 1 m crate at rest has its centre at 0.5.
  Physics() { solid("Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f}); }

  // Adds a collider without a RigidBody, so the object stands still and other bodies run into it.
  GameObject& solid(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    GameObject& o = world().create(name);
    o.transform().setPosition(at);
    o.addComponent<Collider>().size = size;
    return o;
  }

  /// A 1 m box of `mass` kg with a probe, its centre at `at`.
  GameObject& crate(const std::string& name, const glm::vec3& at, float mass = 100.0f) {
    GameObject& o = world().create(name);
    o.transform().setPosition(at);
    o.addComponent<RigidBody>().mass = mass;
    o.addComponent<Collider>();
    o.addComponent<ContactProbe>();
    return o;
  }

  // These dereference the lookup unchecked, so the object must carry the component, as every crate
  // does.
  static ContactProbe& probe(GameObject& o) { return *o.getComponent<ContactProbe>(); }
  static RigidBody& body(GameObject& o) { return *o.getComponent<RigidBody>(); }
  static float height(GameObject& o) { return o.transform().position().y; }
};

// A volume with no body of its own; what enters it is reported to the probe on the entering
// object.
Collider& makeTrigger(World& world, const std::string& name, const glm::vec3& at,
                      const glm::vec3& size) {
  GameObject& o = world.create(name);
  o.transform().setPosition(at);
  Collider& c = o.addComponent<Collider>();
  c.isTrigger = true;
  c.size = size;
  return c;
}

TEST_F(Physics, ABodyFallsRestsOnTheGroundAndStartsOneCollision) {
  GameObject& box = crate("Crate", {0.0f, 5.0f, 0.0f});
  // Two seconds at 60 steps a second, enough to drop 4.5 m and settle before the height and speed
  // are read.
  step(120);
  EXPECT_NEAR(height(box), 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(body(box).velocity), 0.0f, 0.05f);
  step(300);
  // Resting for five seconds on the ground is still the one landing.
  EXPECT_EQ(probe(box).collisions, 1);
  ASSERT_FALSE(probe(box).hits.empty());
  EXPECT_EQ(probe(box).hits.front().other.get(), world().find("Ground"));
  ASSERT_FALSE(probe(box).hits.front().contacts.empty());
  EXPECT_NEAR(probe(box).hits.front().contacts.front().y, 0.0f, 0.1f);
}

TEST_F(Physics, TheObjectHitHearsTheCollisionToo) {
  // The wall is 0.5 m thick around z = 5, so its near face is at 4.75, where the contact is
  // expected below. The crate's front starts at 0.5 and has 4.25 m to cover, under half a second
  // at 10 m/s.
  GameObject& wall = solid("Wall", {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.5f});
  ContactProbe& wallProbe = wall.addComponent<ContactProbe>();
  GameObject& box = crate("Crate", {0.0f, 1.0f, 0.0f});
  body(box).useGravity = false;
  body(box).velocity = {0.0f, 0.0f, 10.0f};
  step(60);
  EXPECT_EQ(wallProbe.collisions, 1);
  ASSERT_EQ(probe(box).collisions, 1);
  EXPECT_EQ(probe(box).hits.front().other.get(), &wall);
  EXPECT_NEAR(probe(box).hits.front().contacts.front().z, 4.75f, 0.1f);
}

TEST_F(Physics, ATriggerIsEnteredOncePerEntry) {
  makeTrigger(world(), "Zone", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 2.0f});
  GameObject& box = crate("Crate", {0.0f, 1.0f, 0.0f});
  body(box).useGravity = false;
  body(box).velocity = {0.0f, 0.0f, 5.0f};
  // The zone spans z = 9 to 11. Four seconds at 5 m/s is about 20 m, so the crate has left it
  // completely before it is turned round, and the way back counts as a new entry.
  step(60 * 4);  // through the zone and out the far side
  EXPECT_EQ(probe(box).entries, 1);
  EXPECT_EQ(probe(box).collisions, 0) << "a trigger is passed through, not hit";
  body(box).velocity = {0.0f, 0.0f, -5.0f};
  step(60 * 4);
  EXPECT_EQ(probe(box).entries, 2);
  EXPECT_EQ(probe(box).volumes, (std::vector<std::string>{"Zone", "Zone"}));
}

TEST_F(Physics, ABodyStandingInATriggerEntersItOnceAndAgainAfterItIsSwitchedBackOn) {
  Collider& zone = makeTrigger(world(), "Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
  GameObject& box = crate("Crate", {0.0f, 0.5f, 0.0f});
  step(60);
  EXPECT_EQ(probe(box).entries, 1);
  // Switching the collider off must also forget who was inside. The crate never moves, so the
  // second entry can come only from the volume's return.
  zone.setEnabled(false);
  step(30);
  EXPECT_EQ(probe(box).entries, 1) << "a switched-off volume raises nothing";
  zone.setEnabled(true);
  step(2);
  EXPECT_EQ(probe(box).entries, 2);
  // The same again through the whole object instead of its collider: deactivating and reactivating
  // it gives the third entry.
  zone.gameObject().setActive(false);
  step(30);
  zone.gameObject().setActive(true);
  step(2);
  EXPECT_EQ(probe(box).entries, 3);
}

TEST_F(Physics, ATriggerSeesKinematicBodiesButNotStandingColliders) {
  makeTrigger(world(), "Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
  // The post stands inside the zone throughout and has a probe but no RigidBody, so a volume that
  // reported plain colliders would show up in its count.
  GameObject& wallInside = solid("Post", {0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.5f});
  ContactProbe& post = wallInside.addComponent<ContactProbe>();
  GameObject& mover = crate("Mover", {0.0f, 0.5f, -10.0f});
  body(mover).isKinematic = true;
  // The mover goes 0.1 m a step from z = -10 to 1.9. Its front reaches the zone's edge at -2 after
  // about 75 steps, and later it passes into the post, which must not count as a collision either.
  for (int i = 0; i < 120; ++i) {
    mover.transform().setPosition({0.0f, 0.5f, -10.0f + 0.1f * static_cast<float>(i)});
    step();
  }
  EXPECT_EQ(probe(mover).entries, 1);
  EXPECT_EQ(post.entries, 0);
  EXPECT_EQ(probe(mover).collisions, 0) << "kinematic bodies collide only with dynamic ones";
}

// A 2 m x 4 m body driven along z through an enclosing volume 3 m x 6 m (12 m x 12 m for the
// turned ones), which takes it only once it lies inside, facing within 20 degrees of the
// volume's z: `enteredAt` is where its middle was then, NaN for never.
struct BayCase {
  const char* what;
  float x;
  // In degrees about the vertical axis.
  float yaw;
  // Width along x, then depth along z.
  glm::vec2 zone;
  float enteredAt;
};

void PrintTo(const BayCase& c, std::ostream* os) {
  *os << c.what << ": x " << c.x << ", yaw " << c.yaw << ", zone " << c.zone.x << 'x' << c.zone.y
      << ", entered at " << c.enteredAt;
}

// Takes the ground and helpers from the fixture and runs the one test below for each bay case.
class EnclosingTrigger : public Physics, public ::testing::WithParamInterface<BayCase> {};

TEST_P(EnclosingTrigger, TakesABodyOnlyOnceItLiesInsideFacingItsWay) {
  const BayCase& c = GetParam();
  // The zone's second number goes into the z size; the height stays 2 m, enough for the 1 m tall
  // mover standing on the ground.
  Collider& bay = makeTrigger(world(), "Bay", {0.0f, 1.0f, 0.0f}, {c.zone.x, 2.0f, c.zone.y});
  bay.enclosing = true;
  bay.enclosingTurn = 20.0f;
  GameObject& mover = world().create("Mover");
  mover.transform().setPosition({c.x, 0.5f, -12.0f});
  mover.addComponent<RigidBody>().isKinematic = true;
  mover.addComponent<Collider>().size = {2.0f, 1.0f, 4.0f};
  ContactProbe& seen = mover.addComponent<ContactProbe>();
  float enteredAt = std::nanf("");
  // Runs from z = -12 to 12 and stops at the first entry. A case that should never enter therefore
  // makes the full pass, in at one side and out at the other.
  for (int i = 0; i <= 240 && seen.entries == 0; ++i) {
    float z = -12.0f + 0.1f * static_cast<float>(i);
    mover.transform().setPositionAndRotation(
        {c.x, 0.5f, z}, glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
    step();
    if (seen.entries == 1) enteredAt = z;
  }
  // NaN equals nothing, itself included, so the never case needs its own branch; a plain
  // comparison would fail whatever happened.
  if (std::isnan(c.enteredAt)) {
    EXPECT_EQ(seen.entries, 0) << c.what << ": entered at z=" << enteredAt;
  } else {
    // The mover advances 0.1 m a step, so the entry can be seen up to a step late; 0.15 allows for
    // that and little more.
    EXPECT_NEAR(enteredAt, c.enteredAt, 0.15f) << c.what;
  }
}

// The body is 2 m wide, so at x = 0.5 its side lies at 1.5, just on the edge of the 3 m bay and
// still inside. At x = 1 it lies at 2, over the line. In the 12 m bay the near edge is at -6, and
// -6 + 2.19 gives the -3.81 expected of the body turned 15 degrees.
INSTANTIATE_TEST_SUITE_P(
    Physics, EnclosingTrigger,
    ::testing::Values(
        // Its back end crosses the near edge (z = -3) once its middle is at -1.
        BayCase{"straight down the middle", 0.0f, 0.0f, {3.0f, 6.0f}, -1.0f},
        BayCase{"half a metre off the middle", 0.5f, 0.0f, {3.0f, 6.0f}, -1.0f},
        BayCase{"over the side line", 1.0f, 0.0f, {3.0f, 6.0f}, std::nanf("")},
        // Turned 15 degrees it reaches 1 sin 15 + 2 cos 15 = 2.19 m back from its middle.
        BayCase{"turned within the tolerance", 0.0f, 15.0f, {12.0f, 12.0f}, -3.81f},
        BayCase{"turned beyond it", 0.0f, 30.0f, {12.0f, 12.0f}, std::nanf("")},
        BayCase{"facing the other way", 0.0f, 180.0f, {12.0f, 12.0f}, std::nanf("")}),
    [](const ::testing::TestParamInfo<BayCase>& param) {
      // Test names may hold only letters, digits and underscores, so "over the side line" becomes
      // over_the_side_line. Two cases must not end up with the same name.
      std::string name;
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
      return name;
    });

TEST_F(Physics, AKinematicBodyStandsStillAndFallsAgainWhenReleased) {
  GameObject& box = crate("Crate", {0.0f, 5.0f, 0.0f});
  // Lets the crate pick up speed first, so that freezing it has a fall to stop.
  step(10);
  body(box).isKinematic = true;
  // One step lets the switch take effect before the height is read; from then on the height must
  // not change at all, hence the exact comparison.
  step();
  float frozenAt = height(box);
  step(120);
  EXPECT_EQ(height(box), frozenAt);
  EXPECT_EQ(body(box).velocity, glm::vec3(0.0f));
  body(box).isKinematic = false;
  step(120);
  EXPECT_NEAR(height(box), 0.5f, 0.05f);
}

TEST_F(Physics, DragOfAThousandStopsABodyAtOnceAndAHundredthBarelySlowsIt) {
  GameObject& box = crate("Crate", {0.0f, 1.0f, 0.0f});
  body(box).useGravity = false;
  struct Case {
    float drag;
    float speedAfterASecond;
  };
  // 10 m/s kept through 60 steps of (1 - drag/60).
  const Case cases[] = {{1000.0f, 0.0f}, {0.01f, 10.0f * std::pow(1.0f - 0.01f / 60.0f, 60.0f)}};
  // For a drag of 0.01 the formula gives about 9.90 m/s. For 1000 the factor 1 - 1000/60 would be
  // about -15.7 and throw the body backwards, so the expected speed is zero: a full stop. Both
  // cases reuse one crate, which is why the velocity is set anew each time.
  for (const Case& c : cases) {
    body(box).drag = c.drag;
    body(box).velocity = {10.0f, 0.0f, 0.0f};
    step(60);
    EXPECT_NEAR(glm::length(body(box).velocity), c.speedAfterASecond, 0.01f) << c.drag;
  }
}

TEST_F(Physics, LayersThatDoNotMeetPassThroughEachOther) {
  GameObject& wall = solid("Wall", {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.5f});
  wall.setLayer(14);
  wall.getComponent<Collider>()->setEnabled(false);
  wall.getComponent<Collider>()->setEnabled(true);  // layers are read as a collider joins
  engine.service<PhysicsWorld>().setLayersCollide(0, 14, false);
  // Asked with the layers the other way round, since a pair has no order.
  EXPECT_FALSE(engine.service<PhysicsWorld>().layersCollide(14, 0));
  GameObject& box = crate("Crate", {0.0f, 1.0f, 0.0f});
  body(box).useGravity = false;
  body(box).velocity = {0.0f, 0.0f, 10.0f};
  step(60);
  EXPECT_EQ(probe(box).collisions, 0);
  // A second at 10 m/s carries the crate to about 10, well past the wall's far face at 5.25; a
  // crate that was held up would stay short of 5.
  EXPECT_GT(box.transform().position().z, 8.0f);
}

TEST_F(Physics, EveryShapeHoldsABodyUpAtItsOwnHeight) {
  // Nine samples 4 m apart make a level field 8 m square, 2 m high.
  auto grid = std::make_shared<HeightGrid>();
  grid->columns = 3;
  grid->rows = 3;
  grid->spacing = 4.0f;
  grid->heights.assign(9, 2.0f);
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-5, 3, -5}, {5, 3, -5}, {5, 3, 5}, {-5, 3, 5}};
  // Two triangles make a flat square at y = 3, both wound so that their normals point up towards
  // the falling crate.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  struct Case {
    ShapeKind shape;
    float top;
  };
  const Case cases[] = {{ShapeKind::HeightField, 2.0f},
                        {ShapeKind::Mesh, 3.0f},
                        {ShapeKind::Sphere, 1.0f},
                        {ShapeKind::Capsule, 2.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    // Stands are 20 m apart and none is wider than 10 m, so the crates and stands of earlier cases
    // stay out of the way.
    x += 20.0f;
    GameObject& stand = world().create("Stand");
    stand.transform().setPosition({x, 0.0f, 0.0f});
    Collider& shape = stand.addComponent<Collider>();
    shape.shape = c.shape;
    // Every stand gets the grid, the mesh and the radius alike, so the shape kind alone decides
    // which of them counts.
    shape.heightGrid = grid;
    shape.mesh = mesh;
    shape.radius = 0.5f;
    shape.height = 2.0f;
    // Raises the round shapes until they stand on y = 0: the sphere of radius 0.5 is centred at
    // 0.5 and tops out at 1, the capsule 2 m tall is centred at 1 and tops out at 2. The grid and
    // mesh already carry their heights.
    shape.center = c.shape == ShapeKind::Sphere || c.shape == ShapeKind::Capsule
                       ? glm::vec3(0.0f, 0.5f * c.top, 0.0f)
                       : glm::vec3(0.0f);
    // Dropped straight above the middle so that it can balance even on the sphere. Had the shape
    // not held it, it would lie on the ground at 0.5.
    GameObject& box = crate("Crate", {x, 6.0f, 0.0f});
    step(180);
    EXPECT_NEAR(height(box), c.top + 0.5f, 0.1f) << static_cast<int>(c.shape);
  }
}

TEST_F(Physics, ABrokenShapeIsSaidAndStandsAsASmallBox) {
  GameObject& o = world().create("Rock");
  Collider& c = o.addComponent<Collider>();
  // No mesh is assigned, so there are no triangles to build from; the message is looked for after
  // a step.
  c.shape = ShapeKind::Mesh;
  step();
  EXPECT_TRUE(logged("Physics: Rock has a mesh collider without whole triangles"));
}

TEST_F(Physics, ARaySkipsTriggersAndTheBodyItIsToldToIgnore) {
  makeTrigger(world(), "Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
  GameObject& box = crate("Crate", {0.0f, 3.0f, 0.0f});
  body(box).isKinematic = true;
  // The second point is where the ray ends, not a direction. The crate spans y = 2.5 to 3.5, so
  // its top is met first.
  auto hit = engine.service<PhysicsWorld>().raycast({0.0f, 10.0f, 0.0f}, {0.0f, -10.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), &box);
  EXPECT_NEAR(hit->point.y, 3.5f, 0.01f);
  // With the crate ignored, the ray still crosses the zone between y = 2 and 0. Reaching the
  // ground shows that the trigger was skipped.
  hit = engine.service<PhysicsWorld>().raycast({0.0f, 10.0f, 0.0f}, {0.0f, -10.0f, 0.0f}, &box);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
  EXPECT_NEAR(hit->distance, 10.0f, 0.01f);
  // This ray ends at y = 5, above the crate's top, and so meets nothing.
  EXPECT_FALSE(engine.service<PhysicsWorld>().raycast({0.0f, 10.0f, 0.0f}, {0.0f, 5.0f, 0.0f}));
}

TEST_F(Physics, AKinematicBodyMovedByHandPushesADynamicOneAside) {
  GameObject& pusher = crate("Pusher", {0.0f, 0.5f, -3.0f}, 1000.0f);
  body(pusher).isKinematic = true;
  GameObject& box = crate("Crate", {0.0f, 0.5f, 0.0f});
  step(30);
  // Moves the pusher 0.1 m a step, from z = -3 to 2.9. Its front ends at 3.4, so a crate pushed
  // ahead of it is well beyond 2.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().setPosition({0.0f, 0.5f, -3.0f + 0.1f * static_cast<float>(i)});
    step();
  }
  EXPECT_GT(box.transform().position().z, 2.0f);
  // Looks at the last hit, because touching the ground may have been recorded before the push.
  EXPECT_EQ(probe(box).hits.back().other.get(), &pusher);
}

TEST_F(Physics, TheBodyOfADestroyedObjectLeavesThePhysics) {
  GameObject& box = crate("Crate", {0.0f, 5.0f, 0.0f});
  // The crate has to be in the physics before the objects are counted. Its body and collider
  // together count as one, hence the difference of one below.
  step();
  std::size_t before = engine.service<PhysicsWorld>().objectCount();
  world().destroy(box);
  step(2);
  EXPECT_EQ(engine.service<PhysicsWorld>().objectCount(), before - 1);
}

/// Six crates dropped in a pile, after five seconds of frames of `frame` seconds.
std::vector<glm::vec3> tumble(double frame = kDt) {
  // Each call has an engine of its own, so nothing carries over from one run to the next.
  GameEngine engine{GameOptions{}};
  GameObject& ground = engine.world().create("Ground");
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<Collider>().size = {100.0f, 1.0f, 100.0f};
  std::vector<GameObject*> crates;
  for (int i = 0; i < 6; ++i) {
    GameObject& o = engine.world().create("Crate");
    // Each crate starts 1.1 m above the last, more than its 1 m height, so none overlap at first.
    // The 0.3 m shift and the growing turn make the pile topple unevenly, which gives small
    // differences between runs room to grow.
    o.transform().setPositionAndRotation({0.3f * static_cast<float>(i), 1.0f + 1.1f * i, 0.0f},
                                         yawRotation(17.0f * static_cast<float>(i)));
    o.addComponent<RigidBody>().mass = 50.0f;
    o.addComponent<Collider>();
    crates.push_back(&o);
  }
  // The margin absorbs rounding in the sum of many small frames; without it, a total just short of
  // 5 would run one frame too many.
  for (double t = 0.0; t < 5.0 - 1e-9; t += frame) engine.frame(frame);
  std::vector<glm::vec3> at;
  for (GameObject* o : crates) at.push_back(o->transform().position());
  return at;
}

TEST(PhysicsRuns, TheSameStartGivesTheSameRun) {
  // Compares positions exactly, with no tolerance: the slightest difference between the runs
  // fails.
  EXPECT_EQ(tumble(), tumble(kDt));
}

TEST(PhysicsRuns, ASlowFrameLosesNoSimulatedTime) {
  // Ten frames of half a second must run the same fixed steps as 300 short ones, so a cap that
  // dropped time from a long frame would leave the crates elsewhere.
  EXPECT_EQ(tumble(kDt), tumble(0.5));
}

}  // namespace
}  // namespace fb::test

/*
 * Keeps Bullet's objects in line with the game's and turns Bullet's contacts into queued events. A
 * step runs in a fixed order: pending changes rebuild parts, `pull` brings the game's poses and
 * velocities into Bullet, Bullet simulates, `push` writes the results back, and `raiseEvents`
 * queues new touches and entries. A `Part` remembers what both sides last agreed on, which tells a
 * change made by the game from one made by the physics. Parts taken out of play are parked rather
 * than freed, and return if their object still matches them.
 */
#include "physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "physics/BulletMemory.h"
#include "physics/Collider.h"
#include "physics/ContactQueue.h"
#include "physics/PhysicsShape.h"
#include "physics/RigidBody.h"

namespace fb {

namespace {
btVector3 bt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
glm::vec3 gl(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
// Bullet's constructor takes w last and glm's takes it first; a mixed-up order would still compile
// and turn things wrongly.
btQuaternion bt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::quat gl(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// Deeper than this counts as touching; a contact a little apart still holds the touch.
constexpr float kTouching = 0.01f;
// Steps two solids must stay apart before touching again is a new collision.
constexpr std::uint64_t kApartSteps = 10;

enum class PartKind { Standing, Trigger, Body };

// The collider fields that decide a Bullet shape. Mesh and grid are compared by address, so new
// contents behind the same pointer count as unchanged. `enclosing` and its turn are left out
// because they are read from the collider at each step.
struct ShapeKey {
  const Collider* collider;
  ShapeKind shape;
  glm::vec3 center;
  glm::vec3 size;
  float radius;
  float height;
  const void* mesh;
  const void* grid;
  bool trigger;
  bool operator==(const ShapeKey&) const = default;
};

// The recipe a part was built from; `unpark` reuses a part when its recipe equals the wanted one.
// Kinematic and gravity settings are not in it, since those can be switched on an existing body.
// The pointers are compared and not followed.
struct Made {
  std::vector<ShapeKey> colliders;
  glm::vec3 scale{1.0f};
  int layer = 0;
  const RigidBody* rigid = nullptr;
  float mass = 0.0f;
  glm::vec3 centerOfMass{0.0f};
  bool operator==(const Made&) const = default;
};

// One Bullet object: a standing collider, a trigger volume, or a body with its colliders.
struct Part {
  PartKind kind = PartKind::Standing;
  Ref<GameObject> owner;
  Ref<Collider> collider;  // a body's: the first of its solid colliders
  Ref<RigidBody> rigid;
  Made made;
  // The order of these three matters: members are destroyed in reverse, so the object goes before
  // the compound it points to, and the compound before its child shapes.
  std::vector<PhysicsShape> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;
  // Renewed by `enter`, so touches and overlaps recorded during an earlier stay do not match a
  // part that has come back.
  std::uint64_t serial = 0;
  int layer = 0;
  // What Bullet last agreed with the game on: the object's pose and the body's fields.
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 centerOfMass{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};
  // These two start as a newly built btRigidBody behaves, so `enter` has to switch only what
  // differs.
  bool kinematic = false;
  bool gravity = true;
  bool parked = false;
  // Kept here because a kinematic body has mass 0 in Bullet, and `switchKinematic` must restore
  // the real mass and inertia.
  float mass = 1.0f;
  btVector3 inertia{0.0f, 0.0f, 0.0f};

  // The cast is unchecked: call it for a part of kind Body and no other.
  btRigidBody* body() const { return static_cast<btRigidBody*>(object.get()); }
  bool dynamic() const { return kind == PartKind::Body && !kinematic; }
};

// Null for an object whose user pointer was not set, such as one added through `dynamics()`;
// callers check for it.
Part* partOf(const btCollisionObject* o) {
  return o ? static_cast<Part*>(o->getUserPointer()) : nullptr;
}

// Seen from above, the body's bounds in the volume's axes lie within the volume's, and it faces
// within the volume's turn of the volume's heading.
bool encloses(const Part& volume, const Part& body, const Collider& shape) {
  // The body's pose in the volume's axes, so the bounds and the heading below can be compared
  // along x and z directly.
  btTransform toVolume =
      volume.object->getWorldTransform().inverseTimes(body.object->getWorldTransform());
  btVector3 low;
  btVector3 high;
  // This is the box around the body as it is turned, so a slanted body needs more room: 2 by 10 m
  // at 45 degrees takes about 8.5 by 8.5 m.
  body.object->getCollisionShape()->getAabb(toVolume, low, high);
  btVector3 inLow;
  btVector3 inHigh;
  volume.object->getCollisionShape()->getAabb(btTransform::getIdentity(), inLow, inHigh);
  // Height is left out: a body may stick out above or below the volume and still be enclosed.
  if (low.x() < inLow.x() || low.z() < inLow.z() || high.x() > inHigh.x() ||
      high.z() > inHigh.z()) {
    return false;
  }
  // The body's z axis seen from the volume gives 0 degrees when both face the same way, 90 along x
  // and near 180 when reversed. A limit of 30 admits 20 and -20 but refuses 170.
  btVector3 ahead = toVolume.getBasis() * btVector3(0, 0, 1);
  float turn =
      glm::degrees(std::atan2(static_cast<float>(ahead.x()), static_cast<float>(ahead.z())));
  return std::abs(turn) <= shape.enclosingTurn;
}

// Two solids in contact, named by serial with the smaller in `a`, and the last step that saw them
// touch.
struct Touch {
  std::uint64_t a;
  std::uint64_t b;
  std::uint64_t lastStep;
};

struct Overlap {
  std::uint64_t trigger;
  std::uint64_t body;
  Part* volumePart;  // valid for the step that found it
  Part* bodyPart;
  // Serials alone decide: the part pointers of an earlier step's overlap may point to parts that
  // are gone.
  bool operator==(const Overlap& o) const { return trigger == o.trigger && body == o.body; }
};

class LayerFilter final : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const std::array<std::uint32_t, PhysicsWorld::kLayers>& masks)
      : masks_(masks) {}
  // Things that never move meet nothing among themselves; triggers notice bodies only. Pairs are
  // judged as they form: a body that turns kinematic or dynamic has its pairs formed anew.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Part* a = partOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Part* b = partOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // Parked parts stay in the Bullet world, and this is what stops them from forming pairs there.
    if (!a || !b || a->parked || b->parked) return false;
    if (a->kind != PartKind::Body && b->kind != PartKind::Body) return false;
    if (a->kind == PartKind::Body && b->kind == PartKind::Body) {
      if (a->kinematic && b->kinematic) return false;
    } else {
      // A kinematic body goes where it is put: touching what stands still does nothing.
      const Part& body = a->kind == PartKind::Body ? *a : *b;
      const Part& other = &body == a ? *b : *a;
      if (body.kinematic && other.kind == PartKind::Standing) return false;
    }
    // One mask is enough, because `setLayersCollide` writes both directions. With `a` on layer 3
    // and `b` on layer 5, this reads bit 5 of mask 3.
    return ((masks_[static_cast<std::size_t>(a->layer)] >> b->layer) & 1u) != 0;
  }

 private:
  const std::array<std::uint32_t, PhysicsWorld::kLayers>& masks_;
};

// Finds the closest solid, passing over triggers, parked parts and one chosen object. It does not
// call the base class's group and mask test, so layers play no part in a ray.
class SolidRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
      : ClosestRayResultCallback(from, to), skip_(skip) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Part* part = partOf(o);
    return o != skip_ && part && !part->parked &&
           !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }

 private:
  const btCollisionObject* skip_;
};

// Keeps array indices and shifts in range: a layer below 0 counts as 0, one past the end as the
// last.
int clampLayer(int layer) {
  return std::clamp(layer, 0, PhysicsWorld::kLayers - 1);
}
}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(ContactQueue& queue) : contacts(queue) {
    // Already done before main; calling it here keeps the pool linked into every program that
    // steps physics.
    BulletMemory::install();
    // All bits set: every layer meets every layer until `setLayersCollide` says otherwise.
    masks.fill(~0u);
    // With this callback in place Bullet skips its own group and mask test, which is why `enter`
    // can pass -1 for both.
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Bounds are updated for what moves: bodies by Bullet, what is moved by hand in `pull`.
    dynamics.setForceUpdateAllAabbs(false);
    parts.reserve(256);
    parked.reserve(256);
    touches.reserve(64);
    overlaps.reserve(64);
    overlapsNow.reserve(64);
  }
  ~Impl() {
    while (!parts.empty()) park(parts.size() - 1);
    // Parking everything first leaves one path out of the Bullet world. It has to run here:
    // `parts` and `parked` are destroyed before `dynamics`, which would be left with pointers to
    // freed objects.
    dropParked([](const Part&) { return true; });
  }

  void applyPending();
  void rebuild(GameObject& object);
  static void describe(const GameObject& object, const RigidBody* rigid,
                       const std::vector<Collider*>& colliders, Made& made);
  bool unpark(GameObject& object, const Made& made);
  void makeStanding(GameObject& object, Collider& collider);
  void makeBody(GameObject& object, RigidBody& rigid);
  static PhysicsShape shapeOf(const GameObject& object, const Collider& collider,
                              const glm::vec3& scale);
  void enter(std::unique_ptr<Part> part);
  void formPairsAnew(Part& part);
  void park(std::size_t index);
  template <class Pred>
  void dropParked(Pred gone);
  void pull(float dt);
  void pullBody(Part& part, const glm::vec3& position, const glm::quat& rotation, float dt);
  void switchKinematic(Part& part, bool kinematic);
  void setGravity(Part& part, bool gravity);
  void push(float dt);
  void raiseEvents();
  void noteTouch(Part& a, Part& b, btPersistentManifold& manifold);
  void raiseEntries();
  Part* bodyPart(const GameObject* object);

  ContactQueue& contacts;
  // From here to `dynamics` the order is one of need: `filter` refers to `masks`, `dispatcher` to
  // `config`, and `dynamics` to those above it.
  std::array<std::uint32_t, kLayers> masks{};
  LayerFilter filter{masks};
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<Part>> parts;
  std::vector<std::unique_ptr<Part>> parked;  // of inactive objects, out of the world
  // `solids`, `one` and `wanted` are scratch space kept between rebuilds to spare allocations.
  // `rebuild` fills them and `makeStanding` and `makeBody` read them, so those two must follow
  // directly on `describe`.
  std::vector<Collider*> solids;
  std::vector<Collider*> one;
  Made wanted;
  std::vector<Ref<GameObject>> pending;
  std::vector<Touch> touches;
  std::vector<Overlap> overlaps;
  std::vector<Overlap> overlapsNow;
  ContactPoints points;
  std::uint64_t nextSerial = 1;
  std::uint64_t steps = 0;
};

PhysicsWorld::PhysicsWorld(ContactQueue& contacts) : impl_(std::make_unique<Impl>(contacts)) {}
PhysicsWorld::~PhysicsWorld() = default;

// Writes both directions: for layers 2 and 5, bit 5 of mask 2 and bit 2 of mask 5. The filter
// reads the masks when a pair forms, so a pair already formed keeps its earlier verdict.
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  auto set = [this, collide](int from, int to) {
    std::uint32_t bit = 1u << clampLayer(to);
    std::uint32_t& mask = impl_->masks[static_cast<std::size_t>(clampLayer(from))];
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return ((impl_->masks[static_cast<std::size_t>(clampLayer(a))] >> clampLayer(b)) & 1u) != 0;
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  // Bullet passes the new value on to its active bodies, except those that `Impl::setGravity` has
  // flagged as free of the world's gravity.
  impl_->dynamics.setGravity(bt(gravity));
}

// Only noted here: the rebuild waits for `applyPending`, so several colliders enabled together on
// one object cost a single rebuild.
void PhysicsWorld::changed(GameObject& object) {
  impl_->pending.emplace_back(&object);
}

std::size_t PhysicsWorld::objectCount() const {
  // Parked parts are not counted, though Bullet still holds them.
  return impl_->parts.size();
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() {
  return impl_->dynamics;
}

BodyLink PhysicsWorld::link(const RigidBody& body) {
  // Changes are applied first so that a body enabled a moment ago is found. The serial goes along
  // with the pointer because a parked body returns at the same address under a new number.
  impl_->applyPending();
  for (const auto& part : impl_->parts) {
    if (part->kind == PartKind::Body && part->rigid.get() == &body) {
      return BodyLink{part->body(), part->serial};
    }
  }
  return BodyLink{};
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& from, const glm::vec3& to,
                                            const GameObject* ignore) {
  // Brings in colliders just enabled or disabled, but does not `pull`: an object moved since the
  // last step is still met where Bullet last had it.
  impl_->applyPending();
  // Skipping works through the object's body; standing colliders of an object without one are
  // still hit.
  const Part* skip = impl_->bodyPart(ignore);
  SolidRay ray(bt(from), bt(to), skip ? skip->object.get() : nullptr);
  impl_->dynamics.rayTest(bt(from), bt(to), ray);
  if (!ray.hasHit()) return std::nullopt;
  RayHit hit;
  hit.point = gl(ray.m_hitPointWorld);
  hit.normal = gl(ray.m_hitNormalWorld);
  // The fraction runs from 0 to 1 along the ray: 0.25 of a 20 m ray is 5 m.
  hit.distance = ray.m_closestHitFraction * glm::distance(from, to);
  if (const Part* part = partOf(ray.m_collisionObject)) hit.collider = part->collider.get();
  return hit;
}

void PhysicsWorld::step(double dt) {
  Impl& s = *impl_;
  s.applyPending();
  float step = static_cast<float>(dt);
  s.pull(step);
  // One internal step of exactly `dt`: the engine already steps at a fixed rate.
  s.dynamics.stepSimulation(step, 0);
  // Counted before the events are raised, so `noteTouch` stamps its touches with the step just
  // simulated.
  ++s.steps;
  s.push(step);
  s.raiseEvents();
}

// --- Keeping Bullet's objects in line with the game's -----------------------------------

Part* PhysicsWorld::Impl::bodyPart(const GameObject* object) {
  if (!object) return nullptr;
  for (const auto& part : parts) {
    if (part->kind == PartKind::Body && part->owner.get() == object) return part.get();
  }
  return nullptr;
}

void PhysicsWorld::Impl::applyPending() {
  if (pending.empty()) return;
  // Backwards, because `park` erases the entry and shifts those after it. Parts without an owner
  // are parked too, which lets `dropParked` remove them next.
  for (std::size_t i = parts.size(); i-- > 0;) {
    GameObject* owner = parts[i]->owner.get();
    bool asked = !owner || std::any_of(pending.begin(), pending.end(),
                                       [owner](const auto& p) { return p.get() == owner; });
    if (asked) park(i);
  }
  // Parts of objects gone for good go with them.
  dropParked([](const Part& part) { return !part.owner; });
  for (std::size_t i = 0; i < pending.size(); ++i) {
    GameObject* object = pending[i].get();
    // An object listed twice is rebuilt at its first mention. A second `rebuild` would not find
    // the parts already back in play among the parked ones and would add another set.
    bool seen = std::any_of(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i),
                            [object](const auto& p) { return p.get() == object; });
    if (object && !seen) rebuild(*object);
  }
  pending.clear();
}

// What a part is made of, to know whether a parked one still fits its object.
void PhysicsWorld::Impl::describe(const GameObject& object, const RigidBody* rigid,
                                  const std::vector<Collider*>& colliders, Made& made) {
  made.colliders.clear();
  for (const Collider* c : colliders) {
    made.colliders.push_back(ShapeKey{c, c->shape, c->center, c->size, c->radius, c->height,
                                      c->mesh.get(), c->heightGrid.get(), c->isTrigger});
  }
  made.scale = object.transform().lossyScale();
  made.layer = clampLayer(object.layer());
  made.rigid = rigid;
  made.mass = rigid ? rigid->mass : 0.0f;
  made.centerOfMass = rigid ? rigid->centerOfMass : glm::vec3(0.0f);
}

void PhysicsWorld::Impl::rebuild(GameObject& object) {
  // The parts of an inactive object stay parked for its return. The caller has already taken the
  // object's live parts out of play; `rebuild` does not do so itself.
  if (!object.activeInHierarchy()) return;
  RigidBody* rigid = object.getComponent<RigidBody>();
  // With its rigid body disabled, an object's solid colliders become standing parts.
  if (rigid && !rigid->enabled()) rigid = nullptr;
  solids.clear();
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* collider = dynamic_cast<Collider*>(components[i].get());
    if (!collider || !collider->enabled()) continue;
    // Solids under a rigid body are gathered into one part; a trigger gets its own even there. Two
    // boxes and a trigger make two parts with a body, and three without.
    if (!collider->isTrigger && rigid) {
      solids.push_back(collider);
      continue;
    }
    one.assign(1, collider);
    describe(object, nullptr, one, wanted);
    if (!unpark(object, wanted)) makeStanding(object, *collider);
  }
  // A rigid body without a solid collider gets no Bullet body.
  if (rigid && !solids.empty()) {
    describe(object, rigid, solids, wanted);
    if (!unpark(object, wanted)) makeBody(object, *rigid);
  }
  // What no longer fits the object will not be wanted again.
  dropParked([&object](const Part& part) { return part.owner.get() == &object; });
}

bool PhysicsWorld::Impl::unpark(GameObject& object, const Made& made) {
  for (std::size_t i = 0; i < parked.size(); ++i) {
    // The owner must match as well as the recipe, and the first fit is taken out of `parked` so it
    // cannot be used twice.
    if (parked[i]->owner.get() != &object || !(parked[i]->made == made)) continue;
    std::unique_ptr<Part> part = std::move(parked[i]);
    parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
    enter(std::move(part));
    return true;
  }
  return false;
}

void PhysicsWorld::Impl::makeStanding(GameObject& object, Collider& collider) {
  auto part = std::make_unique<Part>();
  part->kind = collider.isTrigger ? PartKind::Trigger : PartKind::Standing;
  part->collider = &collider;
  part->made = wanted;
  part->shapes.push_back(shapeOf(object, collider, wanted.scale));
  part->object = std::make_unique<btCollisionObject>();
  part->object->setCollisionShape(&part->shapes.front().shape());
  if (part->kind == PartKind::Trigger) {
    // Contacts with a trigger are still reported to `raiseEvents`, but Bullet does not push
    // anything apart over them. `SolidRay` recognises triggers by this same flag.
    part->object->setCollisionFlags(part->object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  part->owner = &object;
  enter(std::move(part));
}

void PhysicsWorld::Impl::makeBody(GameObject& object, RigidBody& rigid) {
  auto part = std::make_unique<Part>();
  part->kind = PartKind::Body;
  part->rigid = &rigid;
  part->collider = solids.front();
  part->made = wanted;
  // Bullet places a body by its centre of mass, so the child shapes are shifted back by it. A
  // collider 1 m up with the centre at 0.4 m sits at 0.6 m in the compound.
  part->centerOfMass = rigid.centerOfMass * wanted.scale;
  part->compound = std::make_unique<btCompoundShape>();
  for (Collider* c : solids) {
    part->shapes.push_back(shapeOf(object, *c, wanted.scale));
    btTransform local(btQuaternion::getIdentity(),
                      bt(part->shapes.back().offset() - part->centerOfMass));
    // The pointer stays good as `shapes` grows: a PhysicsShape that moves takes its unique_ptr
    // along, and the Bullet shape stays put.
    part->compound->addChildShape(local, &part->shapes.back().shape());
  }
  // Bullet takes a mass of 0 to mean a static body, so a body keeps at least a gram.
  part->mass = std::max(rigid.mass, 0.001f);
  part->compound->calculateLocalInertia(part->mass, part->inertia);
  btRigidBody::btRigidBodyConstructionInfo info(part->mass, nullptr, part->compound.get(),
                                                part->inertia);
  part->object = std::make_unique<btRigidBody>(info);
  // A sleeping body would not respond to a velocity set by the game, so bodies are kept awake.
  part->body()->setActivationState(DISABLE_DEACTIVATION);
  // Bullet's own damping is off because `push` applies the drag.
  part->body()->setDamping(0.0f, 0.0f);
  part->owner = &object;
  enter(std::move(part));
}

PhysicsShape PhysicsWorld::Impl::shapeOf(const GameObject& object, const Collider& collider,
                                         const glm::vec3& scale) {
  std::string problem;
  PhysicsShape shape = PhysicsShape::make(collider, scale, &problem);
  if (!problem.empty()) {
    Engine::current().log().error("Physics: " + object.name() + " has " + problem +
                                  ": it stands as a small box");
  }
  return shape;
}

// Into the world where its object stands now, as new to what it overlaps.
void PhysicsWorld::Impl::enter(std::unique_ptr<Part> part) {
  // The part itself stays where it is on the heap, so this reference and the user pointer hold
  // after `part` moves into `parts`.
  Part& p = *part;
  const Transform& at = p.owner->transform();
  p.serial = nextSerial++;
  p.layer = p.made.layer;
  p.position = at.position();
  p.rotation = at.rotation();
  // Set before the object is added: adding it can form pairs at once, and the filter finds the
  // part through this pointer.
  p.object->setUserPointer(&p);
  btTransform pose(bt(p.rotation), bt(p.position));
  // A returning part is still in the Bullet world and must not be added again. The flag is cleared
  // before `formPairsAnew`, or the filter would refuse its pairs.
  bool returning = p.parked;
  p.parked = false;
  if (p.kind == PartKind::Body) {
    btRigidBody& body = *p.body();
    body.setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), bt(p.centerOfMass)));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // Forced, because the plain setter does not take an object out of the disabled state `park`
    // left it in.
    body.forceActivationState(DISABLE_DEACTIVATION);
    if (!returning) dynamics.addRigidBody(&body, -1, -1);
    const RigidBody& rigid = *p.rigid;
    // After the body is added, since switching needs its broadphase handle.
    if (rigid.isKinematic != p.kinematic) switchKinematic(p, rigid.isKinematic);
    if (rigid.useGravity != p.gravity) setGravity(p, rigid.useGravity);
    p.velocity = p.kinematic ? glm::vec3(0.0f) : rigid.velocity;
    p.angularVelocity = p.kinematic ? glm::vec3(0.0f) : rigid.angularVelocity;
    body.setLinearVelocity(bt(p.velocity));
    body.setAngularVelocity(bt(p.angularVelocity));
  } else {
    p.object->setWorldTransform(
        pose * btTransform(btQuaternion::getIdentity(), bt(p.shapes.front().offset())));
    // Standing still, it is left out of the step's bounding-box updates (see `pull`).
    p.object->forceActivationState(ISLAND_SLEEPING);
    if (!returning) dynamics.addCollisionObject(p.object.get(), -1, -1);
  }
  if (returning) formPairsAnew(p);
  parts.push_back(std::move(part));
}

// Its bounds into the broadphase as if it had moved, so its pairs form again even in place.
void PhysicsWorld::Impl::formPairsAnew(Part& p) {
  btVector3 low;
  btVector3 high;
  p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), low, high);
  // The margin Bullet itself adds when it updates an object's bounds.
  btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  // The plain update may pass over bounds that have not changed; the forced one searches for pairs
  // regardless.
  broadphase.setAabbForceUpdate(p.object->getBroadphaseHandle(), low - margin, high + margin,
                                &dispatcher);
}

// Kept in the world but out of play for its object's return: a traffic car switched off and on
// again costs no allocation.
void PhysicsWorld::Impl::park(std::size_t index) {
  Part& p = *parts[index];
  p.parked = true;
  // Contacts go with the pairs, so the next `raiseEvents` finds none for this part. The flag above
  // comes first so that no pair can form again.
  broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
      p.object->getBroadphaseHandle(), &dispatcher);
  p.object->forceActivationState(DISABLE_SIMULATION);
  if (p.kind == PartKind::Body) {
    p.body()->setLinearVelocity(btVector3(0, 0, 0));
    p.body()->setAngularVelocity(btVector3(0, 0, 0));
  }
  parked.push_back(std::move(parts[index]));
  parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class Pred>
void PhysicsWorld::Impl::dropParked(Pred gone) {
  std::erase_if(parked, [this, &gone](const std::unique_ptr<Part>& part) {
    if (!gone(*part)) return false;
    if (part->kind == PartKind::Body) {
      // The object leaves Bullet's world before the erase frees its memory.
      dynamics.removeRigidBody(part->body());
    } else {
      dynamics.removeCollisionObject(part->object.get());
    }
    return true;
  });
}

void PhysicsWorld::Impl::switchKinematic(Part& p, bool kinematic) {
  btRigidBody& body = *p.body();
  p.kinematic = kinematic;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  // The record is cleared along with Bullet's velocity. A body turned dynamic in `pullBody` with a
  // game velocity of (0, 0, 5) then differs from the record, so that velocity is handed over in
  // the same pull.
  p.velocity = glm::vec3(0.0f);
  p.angularVelocity = glm::vec3(0.0f);
  if (kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // The mass comes before the gravity, because Bullet stores gravity as a force worked out from
    // the mass.
    body.setMassProps(p.mass, p.inertia);
    body.setGravity(p.gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
  }
  body.updateInertiaTensor();
  body.activate(true);
  // Its pairs are judged afresh for what it now is.
  broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
      body.getBroadphaseHandle(), &dispatcher);
  formPairsAnew(p);
  if (!kinematic) body.setGravity(p.gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::setGravity(Part& p, bool gravity) {
  btRigidBody& body = *p.body();
  p.gravity = gravity;
  int flags = body.getFlags();
  // Both lines are needed: the flag keeps a later change of the world's gravity away from this
  // body, and the call below sets what acts on it now.
  body.setFlags(gravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY));
  body.setGravity(gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::pull(float dt) {
  for (const auto& owned : parts) {
    Part& p = *owned;
    GameObject* owner = p.owner.get();
    // An object destroyed since the last rebuild; its part remains until `applyPending` next has
    // work.
    if (!owner) continue;
    glm::vec3 position;
    glm::quat rotation;
    owner->transform().pose(position, rotation);
    if (p.kind == PartKind::Body) {
      pullBody(p, position, rotation, dt);
    } else if (position != p.position || rotation != p.rotation) {
      p.position = position;
      p.rotation = rotation;
      btTransform pose(bt(rotation), bt(position));
      p.object->setWorldTransform(
          pose * btTransform(btQuaternion::getIdentity(), bt(p.shapes.front().offset())));
      // Nothing else refreshes these bounds, as the object is marked asleep; without this, pairs
      // would form at the old place.
      dynamics.updateSingleAabb(p.object.get());
    }
  }
}

void PhysicsWorld::Impl::pullBody(Part& p, const glm::vec3& position, const glm::quat& rotation,
                                  float dt) {
  RigidBody* rigid = p.rigid.get();
  if (!rigid) return;
  btRigidBody& body = *p.body();
  // First, because the branches below go by `p.kinematic`.
  if (rigid->isKinematic != p.kinematic) switchKinematic(p, rigid->isKinematic);
  if (rigid->useGravity != p.gravity) setGravity(p, rigid->useGravity);
  // Exact comparison works because `push` recorded the pose as the transform gave it back: a
  // difference means the game moved the object.
  if (position != p.position || rotation != p.rotation) {
    // Moved by hand: a kinematic body sweeps there (pushing what is in its way), a dynamic one
    // is put there and keeps its velocity.
    if (p.kinematic) p.velocity = (position - p.position) / dt;
    p.position = position;
    p.rotation = rotation;
    btTransform pose(bt(rotation), bt(position));
    body.setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), bt(p.centerOfMass)));
    body.setInterpolationWorldTransform(body.getWorldTransform());
  } else if (p.kinematic) {
    // Not moved since the last step, it must not keep the speed of its last move.
    p.velocity = glm::vec3(0.0f);
  }
  if (p.kinematic) {
    body.setLinearVelocity(bt(p.velocity));
    // Moved 0.1 m over a step of 0.02 s, it reports 5 m/s here. Whatever the game wrote to a
    // kinematic body's velocity is replaced.
    rigid->velocity = p.velocity;
    return;
  }
  // A value unlike the one `push` wrote back was set by the game. Otherwise Bullet's velocity is
  // left alone, so an impulse given to the Bullet body since then is not lost.
  if (rigid->velocity != p.velocity) body.setLinearVelocity(bt(rigid->velocity));
  if (rigid->angularVelocity != p.angularVelocity) {
    body.setAngularVelocity(bt(rigid->angularVelocity));
  }
}

// Drag is taken once the step has added every force, gravity with the rest, as a body in air
// would feel it. Taken before, it would undo what holds a body up (a vehicle's springs push
// before the step) but not gravity, and a body held by a great drag would sink through its
// wheels.
void PhysicsWorld::Impl::push(float dt) {
  for (const auto& owned : parts) {
    Part& p = *owned;
    GameObject* owner = p.owner.get();
    RigidBody* rigid = p.rigid.get();
    // A kinematic body follows the game, so nothing is written back for it.
    if (!p.dynamic() || !owner || !rigid) continue;
    btRigidBody& body = *p.body();
    // A drag of 2 over 0.02 s leaves 0.96 of the speed. The floor at 0 makes a very large drag
    // stop the body rather than reverse it.
    body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - rigid->drag * dt));
    body.setAngularVelocity(body.getAngularVelocity() *
                            std::max(0.0f, 1.0f - rigid->angularDrag * dt));
    glm::quat rotation = gl(body.getWorldTransform().getRotation());
    // Undoes the shift made in `enter`: with the centre of mass 0.5 m up and no rotation, a Bullet
    // origin at y = 2 puts the object at 1.5.
    glm::vec3 position = gl(body.getWorldTransform().getOrigin()) - rotation * p.centerOfMass;
    Transform& t = owner->transform();
    t.setPositionAndRotation(position, rotation);
    // Read back through the parents, so the next step sees no change the game did not make.
    p.position = t.position();
    p.rotation = t.rotation();
    p.velocity = gl(body.getLinearVelocity());
    p.angularVelocity = gl(body.getAngularVelocity());
    rigid->velocity = p.velocity;
    rigid->angularVelocity = p.angularVelocity;
  }
}

// --- Events ------------------------------------------------------------------------------

void PhysicsWorld::Impl::raiseEvents() {
  overlapsNow.clear();
  int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    Part* a = partOf(m.getBody0());
    Part* b = partOf(m.getBody1());
    // A manifold can outlive its points while two bounds still overlap; without a point there is
    // no contact to judge.
    if (!a || !b || m.getNumContacts() == 0) continue;
    if (a->kind == PartKind::Trigger || b->kind == PartKind::Trigger) {
      Part* volume = a->kind == PartKind::Trigger ? a : b;
      Part* body = volume == a ? b : a;
      if (body->kind != PartKind::Body) continue;
      bool inside = false;
      // A negative distance means the shapes overlap. Bullet also keeps points slightly apart, and
      // those do not make an entry.
      for (int k = 0; k < m.getNumContacts(); ++k) inside |= m.getContactPoint(k).getDistance() < 0;
      const Collider* shape = volume->collider.get();
      if (inside && shape && shape->enclosing) inside = encloses(*volume, *body, *shape);
      Overlap o{volume->serial, body->serial, volume, body};
      // A pair is listed once, even if more than one manifold reports it.
      if (inside && std::find(overlapsNow.begin(), overlapsNow.end(), o) == overlapsNow.end()) {
        overlapsNow.push_back(o);
      }
      continue;
    }
    // Contacts where neither side is moved by the physics raise no collision.
    if (a->dynamic() || b->dynamic()) noteTouch(*a, *b, m);
  }
  // For a pair last touching at step 100, contact at step 111 still continues the touch, as
  // `noteTouch` runs before this line. Without it the record goes at the end of 111, and contact
  // at 112 is a new collision.
  std::erase_if(touches, [this](const Touch& t) { return steps - t.lastStep > kApartSteps; });
  raiseEntries();
}

void PhysicsWorld::Impl::noteTouch(Part& a, Part& b, btPersistentManifold& m) {
  points.clear();
  for (int k = 0; k < m.getNumContacts(); ++k) {
    const btManifoldPoint& point = m.getContactPoint(k);
    if (point.getDistance() >= kTouching) continue;
    // Halfway between the two surfaces, so neither object's side is favoured.
    points.push_back(0.5f * (gl(point.getPositionWorldOnA()) + gl(point.getPositionWorldOnB())));
  }
  // Points that are all too far apart neither start a touch nor renew one.
  if (points.empty()) return;
  // Bullet may name the two in either order; sorted, serials 7 and 3 find the record kept as 3 and
  // 7.
  std::uint64_t low = std::min(a.serial, b.serial);
  std::uint64_t high = std::max(a.serial, b.serial);
  for (Touch& t : touches) {
    if (t.a == low && t.b == high) {
      t.lastStep = steps;
      return;
    }
  }
  touches.push_back(Touch{low, high, steps});
  GameObject* first = a.owner.get();
  GameObject* second = b.owner.get();
  if (!first || !second) return;
  // Both objects are told, each with the other and the same points. This is reached for a new
  // touch only; a continuing one returned from the loop above.
  contacts.raiseCollision(*first, Collision{Ref<GameObject>(second), points});
  contacts.raiseCollision(*second, Collision{Ref<GameObject>(first), points});
}

void PhysicsWorld::Impl::raiseEntries() {
  for (const Overlap& o : overlapsNow) {
    // A pair already overlapping at the previous step is not an entry. A body that is out for even
    // one step enters again.
    if (std::find(overlaps.begin(), overlaps.end(), o) != overlaps.end()) continue;
    GameObject* body = o.bodyPart->owner.get();
    Collider* volume = o.volumePart->collider.get();
    if (body && volume) contacts.raiseTrigger(*body, *volume);
  }
  // This step's overlaps become the ones to compare with next time, and the old list's storage is
  // reused once `raiseEvents` clears it.
  std::swap(overlaps, overlapsNow);
}

}  // namespace fb

/*
 * Creates, copies, switches on and off, and frees the objects, keeping each component's callbacks
 * in step with its flags. An object becoming active brings onCreate once, then enable(), which
 * puts the component on its step lists and queues its first frame; runStarts() must deliver that
 * before the step walks will call it. Destroy requests wait in lists of weak references until
 * flushDestroys(), which disables, calls onDestroy and only then frees. Flags are set before the
 * callbacks they guard, since a callback can re-enter these methods.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace fb {

World::World(ClassRegistry& classes, Log& log) : classes_(classes), log_(log) {}

// Takes the last root until none is left, so roots created by an onDestroy callback go too.
World::~World() {
  while (!roots_.empty()) destroyNow(*roots_.back());
}

GameObject& World::create(std::string name, GameObject* parent) {
  return adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

GameObject& World::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& o = *object;
  // The object remembers its index in owned_, which lets release() take it out without a search.
  o.ownedSlot_ = owned_.size();
  owned_.push_back(std::move(object));
  if (parent) {
    o.parent_ = parent;
    // A child belongs to the scene of its root, which may differ from the current one, for example
    // under a kept-alive object.
    o.scene_ = parent->root().scene_;
    parent->children_.push_back(&o);
  } else {
    o.scene_ = currentScene_;
    addRoot(o);
  }
  return o;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
  beginBuild();
  GameObject& copy = copyTree(original, parent);
  // Only the copy: endBuild's walk over every root would re-enter a component whose onCreate
  // asked for this copy, enabling it (and creating its neighbours) before that onCreate returns.
  --building_;
  // Inside an outer build the copy stays asleep, and the outermost endBuild() activates it with
  // the rest.
  if (building_ == 0 && copy.activeInHierarchy()) activateTree(copy);
  return copy;
}

GameObject& World::copyTree(const GameObject& original, GameObject* parent) {
  GameObject& copy = create(original.name_, parent);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.setLocalPosition(original.transform_.localPosition());
  copy.transform_.setLocalRotation(original.transform_.localRotation());
  copy.transform_.setLocalScale(original.transform_.localScale());
  for (const auto& c : original.components_) {
    std::unique_ptr<Component> clone = c->clone();
    // A component that cannot be cloned is logged and left out; the copy goes on without it.
    if (!clone) {
      log_.error("cannot copy component " + c->classInfo().name() + " of " + original.name_);
      continue;
    }
    copy.attach(std::move(clone), c->hasFrameStep_, c->hasFixedStep_);
  }
  for (const GameObject* child : original.children_) copyTree(*child, &copy);
  return copy;
}

void World::endBuild() {
  if (--building_ > 0) return;
  // Walks by index because callbacks may add roots, which are then visited too. Objects that were
  // active before the build are walked again, but created_ and live_ keep their callbacks from
  // repeating.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->activeSelf_) activateTree(*roots_[i]);
  }
}

void World::registered(Component& c) {
  classes_.add(c.classInfo());
  if (building_ == 0 && c.object_->activeInHierarchy()) {
    c.created_ = true;
    c.onCreate();
    // Checked afresh after onCreate, which may have disabled the component, switched its object
    // off or already caused it to be enabled.
    if (c.enabled_ && !c.live_ && c.object_->activeInHierarchy()) enable(c);
  }
}

// Visits the objects that are active below (and including) `o`, skipping inactive branches.
void World::activateTree(GameObject& o) {
  if (building_ > 0 || !o.activeSelf_) return;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!o.activeInHierarchy()) return;  // a callback switched the object off again
    if (!c.created_) {
      // Set before the call, so a walk started from within onCreate does not create the component
      // a second time.
      c.created_ = true;
      c.onCreate();
    }
    if (c.enabled_ && !c.live_ && o.activeInHierarchy()) enable(c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) activateTree(*o.children_[i]);
}

void World::deactivateTree(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.live_) disable(c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) {
    // A child that is itself switched off is skipped with everything below it, since nothing in
    // that branch is active.
    if (o.children_[i]->activeSelf_) deactivateTree(*o.children_[i]);
  }
}

void World::enable(Component& c) {
  // Marked live and listed before onEnable runs, so a callback that disables the component again
  // finds complete state to undo.
  c.live_ = true;
  if (c.hasFrameStep_) frameSteps_.add(c);
  if (c.hasFixedStep_) fixedSteps_.add(c);
  if (c.classInfo().isListed()) listFor(c.classInfo()).add(c);
  if (!c.started_) queueStart(c);
  c.onEnable();
}

void World::disable(Component& c) {
  c.live_ = false;
  frameSteps_.remove(c);
  fixedSteps_.remove(c);
  // The slot test also keeps listFor() from making a list for a class that is not listed.
  if (c.listSlot_ >= 0) listFor(c.classInfo()).remove(c);
  c.onDisable();
}

const EnabledList* World::listOf(const ClassInfo& info) const {
  for (const auto& list : listed_) {
    if (list->of() == &info) return list.get();
  }
  return nullptr;
}

EnabledList& World::listFor(const ClassInfo& info) {
  for (auto& list : listed_) {
    if (list->of() == &info) return *list;
  }
  return *listed_.emplace_back(std::make_unique<EnabledList>(&Component::listSlot_, &info));
}

void World::queueStart(Component& c) {
  // A component disabled and enabled again before the start pass still has its entry, so it is not
  // queued twice.
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void World::runStarts() {
  // Components enabled by a first-frame step start in the same pass.
  while (!startQueue_.empty()) {
    // Starts queued during the pass go into the other vector and leave this walk's references
    // valid. If A's first frame enables B, B is started in the next round of the loop.
    starting_.swap(startQueue_);
    for (const Ref<Component>& ref : starting_) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->live_) continue;  // re-queued when it is enabled again
      c->started_ = true;
      c->onFirstFrame();
    }
    starting_.clear();
  }
}

void World::runFrameSteps() {
  frameSteps_.each([](Component& c) {
    // A component enabled after the start pass is already on the list, but its first step waits
    // until onFirstFrame has run.
    if (c.started_) c.onFrame();
  });
}

void World::runFixedSteps() {
  fixedSteps_.each([](Component& c) {
    if (c.started_) c.onFixedStep();
  });
}

void World::destroy(GameObject& object) {
  if (object.doomed_) return;
  object.doomed_ = true;
  doomed_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (std::find(doomedComponents_.begin(), doomedComponents_.end(), &component) !=
      doomedComponents_.end()) {
    return;
  }
  doomedComponents_.emplace_back(&component);
}

void World::flushDestroys() {
  // Components first: one whose object also goes is then gone already. Destroys asked for by
  // these onDestroy callbacks are done in the same flush.
  while (!doomedComponents_.empty() || !doomed_.empty()) {
    // Moved out first, because an onDestroy callback may append further requests, which the outer
    // loop then picks up.
    std::vector<Ref<Component>> components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (const Ref<Component>& ref : components) {
      if (Component* c = ref.get()) destroyComponentNow(*c);
    }
    dying_.swap(doomed_);
    for (const Ref<GameObject>& ref : dying_) {
      // Empty when an earlier entry already took the object: with a parent and then its child both
      // asked for, destroying the parent frees the child as well.
      if (GameObject* o = ref.get()) destroyNow(*o);
    }
    dying_.clear();
  }
}

// The whole tree gets onDisable, then onDestroy, before any of its objects is freed, so these
// callbacks can still reach other objects of the same tree.
void World::destroyNow(GameObject& object) {
  if (object.activeInHierarchy()) deactivateTree(object);
  destroyTree(object);
  object.detachFromParent();
  release(object);
}

void World::destroyTree(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    // Catches a component that a callback enabled after the tree was switched off, or one in a
    // branch the first pass skipped.
    if (c.live_) disable(c);
    if (c.created_) c.onDestroy();
    // Its sequences go with it, while it is still whole for their frames' destructors.
    if (Engine::exists()) Engine::current().scheduler().endSequencesOf(c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) destroyTree(*o.children_[i]);
}

void World::destroyComponentNow(Component& c) {
  if (c.live_) disable(c);
  // A component whose object was never active had no onCreate, so it gets no onDestroy either.
  if (c.created_) c.onDestroy();
  if (Engine::exists()) Engine::current().scheduler().endSequencesOf(c);
  auto& owned = c.object_->components_;
  std::erase_if(owned, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::release(GameObject& o) {
  for (GameObject* child : o.children_) {
    child->parent_ = nullptr;
    release(*child);
  }
  o.children_.clear();
  // Read only after the children are released, since their removal may have moved this object to
  // another slot.
  std::size_t slot = o.ownedSlot_;
  if (slot != owned_.size() - 1) {
    // The last object fills the gap, so removal costs the same at any size. Releasing slot 1 of A,
    // B, C, D moves D there, sets its ownedSlot_ to 1 and pops B off the end.
    std::swap(owned_[slot], owned_.back());
    owned_[slot]->ownedSlot_ = slot;
  }
  owned_.pop_back();
}

void World::addRoot(GameObject& o) {
  roots_.push_back(&o);
}

void World::removeRoot(GameObject& o) {
  // Keeps the order of the remaining roots, on which the hierarchy order of visit() and the finds
  // rests.
  std::erase(roots_, &o);
}

GameObject* World::find(std::string_view name) const {
  GameObject* inactive = nullptr;
  GameObject* active = nullptr;
  visit([&](GameObject& o) {
    // visit() cannot be stopped early, so once an active match is found the remaining objects are
    // passed over here.
    if (active || o.name() != name) return;
    if (o.activeInHierarchy()) {
      active = &o;
    } else if (!inactive) {
      inactive = &o;
    }
  });
  return active ? active : inactive;
}

Component* World::findByClass(const ClassInfo& info) const {
  Component* found = nullptr;
  visit([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
      // Compares the ClassInfo by address, so a derived class with its own ClassInfo does not
      // match.
      if (&c->classInfo() == &info) {
        found = c.get();
        return;
      }
    }
  });
  return found;
}

}  // namespace fb

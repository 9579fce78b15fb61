/*
 * Keeps an object's place in the tree and its active state, and tells the World when the effective
 * state changes. A root is listed by the World and a child by its parent, so re-parenting moves
 * the object between those lists. The effective state needs the object and each of its ancestors
 * switched on.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace fb {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

// Components go first, while the object they point back to is still whole.
GameObject::~GameObject() {
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (active) shownAt_ = ++world_->shown_;
  // Under an inactive parent the effective state stays off, so only the flag and the stamp change.
  if (!parentActive) return;
  if (active) {
    world_->activateTree(*this);
  } else {
    world_->deactivateTree(*this);
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  bool cycle = isSelfOrAncestorOf(parent);
  FB_CONTRACT(!cycle, name_ + " cannot be parented to itself or to one of its descendants");
  if (cycle) return;
  // The world pose is read before the detach changes the parent chain.
  glm::vec3 position = transform_.position();
  glm::quat rotation = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  bool wasActive = activeInHierarchy();

  detachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    scene_ = parent->root().scene_;
  } else {
    world_->addRoot(*this);
  }
  if (keepWorld) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    transform_.setLocalScale(scale / parentScale);
  }
  bool nowActive = activeInHierarchy();
  // Only a change of effective state reaches the World; a move between two active parents runs
  // neither call.
  if (wasActive && !nowActive) world_->deactivateTree(*this);
  if (!wasActive && nowActive) world_->activateTree(*this);
}

bool GameObject::isSelfOrAncestorOf(const GameObject* o) const {
  for (; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

void GameObject::detachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    world_->removeRoot(*this);
  }
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* c : at->children_) {
      // The first child with the name is taken for good: a later sibling of the same name is not
      // tried.
      if (c->name_ == part) {
        next = c;
        break;
      }
    }
    at = next;
    // Once "Panel" of "Panel/Title" has matched, "Title" is left; an empty path returns the object
    // reached.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void GameObject::keepAlive() {
  FB_CONTRACT(!parent_, name_ + " is kept alive as a child: only a root outlives a scene load");
  if (parent_) setParent(nullptr);
  keptAlive_ = true;
  scene_ = World::kKeptAliveScene;
}

void GameObject::attach(std::unique_ptr<Component> component, bool frameStep, bool fixedStep) {
  component->object_ = this;
  component->hasFrameStep_ = frameStep;
  component->hasFixedStep_ = fixedStep;
  Component& c = *component;
  components_.push_back(std::move(component));
  // Registered last, once the object owns the component and its back pointer and step flags are
  // set.
  world_->registered(c);
}

}  // namespace fb

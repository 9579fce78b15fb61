#include "engine/SceneManager.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace fb {

void SceneManager::add(std::string name, Builder builder) {
  scenes_.push_back(Scene{std::move(name), std::move(builder)});
}

int SceneManager::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::load(std::string_view name) {
  int index = indexOf(name);
  if (index < 0) {
    log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the scene list");
    return false;
  }
  pending_ = index;
  return true;
}

bool SceneManager::load(int index) {
  if (index < 0 || index >= count()) {
    log_.error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded: it is not in the scene list");
    return false;
  }
  pending_ = index;
  return true;
}

bool SceneManager::loadNow(std::string_view name) {
  if (!load(name)) return false;
  processPending();
  return true;
}

void SceneManager::processPending() {
  if (!pending_) return;
  int index = *pending_;
  pending_.reset();
  build(index);
}

void SceneManager::build(int index) {
  // Unload: every root that is not kept alive goes, callbacks included.
  for (std::size_t i = world_.roots().size(); i-- > 0;) {
    if (i >= world_.roots().size()) continue;
    GameObject* root = world_.roots()[i];
    if (!root->keptAlive()) world_.destroyNow(*root);
  }
  ++loadsBegun_;
  world_.setCurrentScene(index);
  active_ = scenes_[static_cast<std::size_t>(index)].name;
  activeIndex_ = index;
  world_.beginBuild();
  scenes_[static_cast<std::size_t>(index)].builder(world_);
  world_.endBuild();
  // A destroy asked while the scene was built (a duplicate of a kept-alive object removing
  // itself) is done now, before anything of the scene reaches its first frame.
  world_.flushDestroys();

  std::erase_if(subscribers_, [](const Subscriber& s) { return !s.forTheRun && !s.owner; });
  for (std::size_t i = 0; i < subscribers_.size(); ++i) {
    // A copy: a handler may subscribe more, which can move the one that is running.
    if (hears(subscribers_[i])) LoadedHandler(subscribers_[i].handler)(active_, index);
  }
}

bool SceneManager::hears(const Subscriber& s) const {
  return s.forTheRun ? loadsBegun_ > s.since : static_cast<bool>(s.owner);
}

void SceneManager::onLoaded(Component& owner, LoadedHandler handler) {
  subscribers_.push_back(Subscriber{Ref<Component>(&owner), std::move(handler)});
}

void SceneManager::onLoaded(LoadedHandler handler) {
  subscribers_.push_back(Subscriber{Ref<Component>(), std::move(handler), true, loadsBegun_});
}

}  // namespace fb

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnabledList.h"
#include "engine/GameObject.h"

namespace fb {

class ClassRegistry;
class Log;

/// Owns every object of the running game and drives the components' lifecycle.
///
/// Nothing changes a list while it is walked: objects activated during a callback are created
/// and enabled at once but get their first frame at the next start pass; destroys take effect at
/// the end of the frame.
class World {
 public:
  World(ClassRegistry& classes, Log& log);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// A new active object, a root unless `parent` is given.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  /// A copy of `original` and everything below it, components included.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  /// Destroys the object and its children at the end of the frame.
  void destroy(GameObject& object);
  /// Destroys now (scene unloads, shutdown).
  void destroyNow(GameObject& object);
  /// Removes one component from its object at the end of the frame (onDisable, onDestroy); the
  /// object and its other components stay.
  void destroy(Component& component);

  /// While building (a scene or a copy), onCreate and onEnable wait until the outermost
  /// endBuild, so every field a builder sets is in place when they run.
  void beginBuild() { ++building_; }
  void endBuild();

  const std::vector<GameObject*>& roots() const { return roots_; }
  /// The first active object of that name in hierarchy order, else the first inactive one.
  GameObject* find(std::string_view name) const;
  /// The first component of class T on an active object, in hierarchy order.
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    visit([&found](GameObject& o) {
      if (found || !o.activeInHierarchy()) return;
      found = o.getComponent<T>();
    });
    return found;
  }
  /// The first component whose class is `info`, on an active object, in hierarchy order.
  Component* findByClass(const ClassInfo& info) const;
  /// Calls `fn` on every object, depth first in hierarchy order.
  template <class Fn>
  void visit(Fn&& fn) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], fn);
  }

  /// Calls `fn` on every enabled component of class T on an active object, in the order they
  /// were enabled, for a class whose `describe()` marks it `listed()` (none otherwise): no walk
  /// over the objects. One enabled meanwhile waits for the next walk; one disabled is skipped.
  template <class T, class Fn>
  void eachListed(Fn&& fn) const {
    if (const EnabledList* list = listOf(T::info())) {
      list->each([&fn](Component& c) { fn(static_cast<const T&>(c)); });
    }
  }
  template <class T>
  std::size_t listedCount() const {
    const EnabledList* list = listOf(T::info());
    return list ? list->size() : 0;
  }

  void runStarts();
  void runFrameSteps();
  void runFixedSteps();
  void flushDestroys();
  std::size_t objectCount() const { return owned_.size(); }
  /// Components on the per-frame and physics-step lists (holes left by disabled ones excluded).
  std::size_t frameStepCount() const { return frameSteps_.size(); }
  std::size_t fixedStepCount() const { return fixedSteps_.size(); }

  int currentScene() const { return currentScene_; }
  void setCurrentScene(int scene) { currentScene_ = scene; }
  static constexpr int kKeptAliveScene = -1;

 private:
  friend class GameObject;
  friend class Component;

  template <class Fn>
  static void visitTree(GameObject& o, Fn& fn) {
    fn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) visitTree(*o.children_[i], fn);
  }
  GameObject& adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  GameObject& copyTree(const GameObject& original, GameObject* parent);
  void registered(Component& c);
  void activateTree(GameObject& o);
  void deactivateTree(GameObject& o);
  void enable(Component& c);
  void disable(Component& c);
  void queueStart(Component& c);
  void destroyTree(GameObject& o);
  void destroyComponentNow(Component& c);
  void release(GameObject& o);
  void addRoot(GameObject& o);
  void removeRoot(GameObject& o);
  const EnabledList* listOf(const ClassInfo& info) const;
  EnabledList& listFor(const ClassInfo& info);

  ClassRegistry& classes_;
  Log& log_;
  int building_ = 0;
  int currentScene_ = 0;
  std::uint64_t shown_ = 0;  // objects switched on so far: `GameObject::shownAt`
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> roots_;
  /// Components stepped every frame (or physics step). Components enabled during a walk are
  /// appended past its end and step from the next walk; disabled ones leave a hole.
  EnabledList frameSteps_{&Component::frameSlot_};
  EnabledList fixedSteps_{&Component::fixedSlot_};
  // One for each listed class met so far; each in its own place, so a walk of one holds while
  // a callback meets another class.
  std::vector<std::unique_ptr<EnabledList>> listed_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<GameObject>> doomed_;
  std::vector<Ref<GameObject>> dying_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace fb

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Contract.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace fb {

class World;

/// An object of a scene: named, tagged, on a layer, in a parent-child tree, active or not, with
/// a transform and components. Created, copied and destroyed through its World.
class GameObject final : public Trackable {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Activating runs onCreate/onEnable below it; deactivating runs onDisable.
  void setActive(bool active);
  /// When it was last switched on, counted in its World (0: never since it was made): of
  /// siblings, the one shown later is drawn over the others, as a panel opened over another.
  std::uint64_t shownAt() const { return shownAt_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  /// Re-parents; with keepWorld the object stays where it is in the world. A parent that is the
  /// object itself or one of its descendants breaks a contract and is refused.
  void setParent(GameObject* parent, bool keepWorld = true);
  /// A descendant by a path of names ("Panel/Title"), or nullptr.
  GameObject* find(std::string_view path) const;
  GameObject& root();

  /// Keeps this object alive across scene loads. It must be a root (a contract): a child is
  /// made a root first.
  void keepAlive();
  bool keptAlive() const { return keptAlive_; }
  int scene() const { return scene_; }

  /// A second component of a class that allows one per object breaks a contract: the object
  /// keeps the first, which is returned.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    T* first = T::info().isOnePerObject() ? getComponent<T>() : nullptr;
    FB_CONTRACT(!first, name_ + " has a " + T::info().name() + " already: it takes one");
    if (first) return *first;
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    attach(std::move(owned), fb::hasFrameStep<T>(), fb::hasFixedStep<T>());
    return c;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// The component on this object or, failing that, on its nearest ancestor that has one.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    if (T* t = getComponent<T>()) out.push_back(t);
    for (const GameObject* c : children_) c->getComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  World& world() const { return *world_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> component, bool frameStep, bool fixedStep);
  void detachFromParent();
  bool isSelfOrAncestorOf(const GameObject* o) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_;
  bool activeSelf_ = true;
  std::uint64_t shownAt_ = 0;
  bool keptAlive_ = false;
  bool doomed_ = false;  // destroy asked for, done at the end of the frame
  int scene_ = 0;
  std::size_t ownedSlot_ = 0;  // position in the World's list of owned objects
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace fb

#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/ClassInfo.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace fb {

class Collider;
class GameObject;
class Transform;
struct Collision;

/// A behaviour attached to an object. The engine calls, in this order:
/// onCreate (once, when its object is first active), onEnable (each time it becomes enabled on an
/// active object), onFirstFrame (once, before its first onFrame, only while enabled on an active
/// object), onFrame (every frame), onDisable, onDestroy. onFixedStep runs on every physics step
/// (1/60 s of game time) before the frame's steps. Trigger and collision events reach the
/// components of the object that carries the rigid body, after the physics step.
class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual const ClassInfo& classInfo() const;

  /// Runs the sequence's first steps now; the frame loop resumes it until it ends or this
  /// component is destroyed.
  void startSequence(Sequence sequence);
  /// Calls this component's operation `name` after `delay` seconds of game time (never in the
  /// frame it was asked for, nor while game time stands still). An unknown name, or an
  /// operation that takes an argument, is an error line, not a call.
  void invoke(std::string_view name, double delay);

  template <class T>
  T* getComponent() const;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  /// A pointer click on this component's object (a button press, a click sound).
  virtual void onPointerClick() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& /*volume*/) {}
  virtual void onCollisionStart(const Collision& /*collision*/) {}

 protected:
  /// A copy has its own identity and lifecycle; only the designer values are copied.
  Component(const Component& other) : Trackable(), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class EnabledList;
  friend class GameObject;
  friend class World;
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

  GameObject* object_ = nullptr;  // the owner, which outlives its components
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // onEnable called and onDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool hasFrameStep_ = false;
  bool hasFixedStep_ = false;
  int frameSlot_ = -1;
  int fixedSlot_ = -1;
  int listSlot_ = -1;  // in the World's list of its class, when the class is listed
};

/// Base of the game's components: gives the class its ClassInfo (from `T::describe()`, where a
/// class registers its operations by name) and lets the engine copy it from a template.
template <class T>
class Behaviour : public Component {
 public:
  /// The class's operations, known before any object of it exists (a script's calls are
  /// checked against them as it is read).
  static const ClassInfo& info() {
    static const ClassInfo described = T::describe();
    return described;
  }
  const ClassInfo& classInfo() const override { return info(); }

 private:
  std::unique_ptr<Component> clone() const override {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(*this));
    } else {
      return nullptr;
    }
  }
};

/// Whether T overrides onFrame: only such components sit on the per-frame list.
template <class T>
constexpr bool hasFrameStep() {
  return !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
}

/// Whether T overrides onFixedStep: only such components sit on the physics-step list.
template <class T>
constexpr bool hasFixedStep() {
  return !std::is_same_v<decltype(&T::onFixedStep), void (Component::*)()>;
}

}  // namespace fb

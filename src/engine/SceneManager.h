#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace fb {

class Component;
class Log;
class World;

/// The game's scene list, built by registered builders. A load replaces every object that is not
/// kept alive; it is asked for during a frame and done at the end of it.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  using LoadedHandler = std::function<void(const std::string& name, int index)>;

  SceneManager(World& world, Log& log) : world_(world), log_(log) {}

  /// Adds a scene at the next position of the scene list.
  void add(std::string name, Builder builder);
  int count() const { return static_cast<int>(scenes_.size()); }
  int indexOf(std::string_view name) const;
  const std::string& nameAt(int index) const {
    return scenes_.at(static_cast<std::size_t>(index)).name;
  }

  /// Asks for a single-scene load at the end of this frame. An unknown scene is an error line.
  bool load(std::string_view name);
  bool load(int index);
  /// Loads at once (the first scene of a run).
  bool loadNow(std::string_view name);
  /// Does the load asked for during this frame, if any (end of frame).
  void processPending();

  /// The loaded scene's name; empty before the first load.
  const std::string& activeScene() const { return active_; }
  int activeIndex() const { return activeIndex_; }
  /// Calls `handler` after every load while `owner` lives.
  void onLoaded(Component& owner, LoadedHandler handler);
  /// Calls `handler` after every load that begins after this call, for the rest of the game: for
  /// static code, whose handler reaches no object. Code subscribing while a scene loads has seen
  /// that scene already, so that load is not announced to it again.
  void onLoaded(LoadedHandler handler);

 private:
  struct Scene {
    std::string name;
    Builder builder;
  };
  struct Subscriber {
    Ref<Component> owner;
    LoadedHandler handler;
    bool forTheRun = false;
    std::uint64_t since = 0;  // loads begun when a subscriber for the run subscribed
  };
  void build(int index);
  bool hears(const Subscriber& s) const;

  World& world_;
  Log& log_;
  std::vector<Scene> scenes_;
  std::optional<int> pending_;
  std::string active_;
  int activeIndex_ = -1;
  std::uint64_t loadsBegun_ = 0;
  std::vector<Subscriber> subscribers_;
};

}  // namespace fb

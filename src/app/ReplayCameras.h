#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/TracksidePosts.h"
#include "engine/Ref.h"

namespace fb {

class CameraView;
class GameObject;
class World;

/// The cameras a replay is watched through: the game's own chase view, an orbit round the bus
/// (turning slowly by itself, and as the person turns it) and trackside posts beside the route.
/// One camera object of the viewer's, kept across the level's loads, its view of the highest
/// priority looking at the player's bus, moved each frame; switched off for the chase view.
class ReplayCameras {
 public:
  enum class Kind { Chase, Orbit, Trackside };
  /// Above every view the game's scenes make (the door camera, the level's end).
  static constexpr int kPriority = 100;
  static constexpr float kOrbitRadius = 16.0f;
  static constexpr float kOrbitHeight = 6.0f;
  /// Radians a second the orbit turns by itself.
  static constexpr float kOrbitTurn = 0.15f;

  explicit ReplayCameras(World& world);

  /// The level's path, for the trackside posts (none: posts put up as the bus goes).
  void route(const std::vector<glm::vec3>& path) { posts_.alongPath(path); }
  void next();
  Kind kind() const { return kind_; }
  /// The camera's name as the bar shows it.
  const char* name() const;
  /// Turns the orbit by `radians` round the bus.
  void turn(float radians) { angle_ += radians; }
  /// Moves the camera for a frame of `wallSeconds`.
  void update(double wallSeconds);

 private:
  /// The game's chase view (it follows the bus driven), looked for again once gone.
  CameraView* chase();

  World& world_;
  Ref<GameObject> camera_;
  Ref<CameraView> view_;
  Ref<CameraView> chase_;
  Kind kind_ = Kind::Chase;
  float angle_ = 0.0f;
  bool orbitPlaced_ = false;
  TracksidePosts posts_;
};

}  // namespace fb

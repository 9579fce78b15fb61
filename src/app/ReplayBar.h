#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Ref.h"

namespace fb {

class Button;
class GameObject;
class ReplayCameras;
class ReplayViewer;
class Slider;
class Text;
class World;

/// The replay's bar along the bottom of the screen, in the game's own UI: play and pause, the
/// four speeds (the current one marked), back and forward 10 s, the seek bar with the time, the
/// camera and Exit. Its objects are kept across the level's loads. Under it, over the game's own
/// UI, lies a see-through blocker that takes every press: only the tape plays the game.
class ReplayBar {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr double kSeekStep = 10.0;
  /// Wall seconds the seek bar must rest before its place is sought: a drag seeks once.
  static constexpr double kSeekRest = 0.15;

  /// The viewer and the cameras must outlive the bar.
  ReplayBar(World& world, ReplayViewer& viewer, ReplayCameras& cameras);

  /// Shows the viewer's state, and seeks where the seek bar came to rest.
  void update(double wallSeconds);
  bool exitAsked() const { return exitAsked_; }
  void askExit() { exitAsked_ = true; }

  /// `0:42 / 1:32`.
  static std::string timeText(double seconds, double length);

 private:
  void build(World& world);
  Button& button(const std::string& name, GameObject& parent, float x, float width);
  void show();

  ReplayViewer& viewer_;
  ReplayCameras& cameras_;
  Ref<GameObject> playButton_;
  Ref<GameObject> pauseButton_;
  std::array<Ref<GameObject>, 4> speedMarks_;
  Ref<Slider> seek_;
  Ref<Text> time_;
  Ref<Text> camera_;
  /// The share of the run the seek bar was last set to show: another value is the person's.
  float shownShare_ = 0.0f;
  std::optional<double> seekAsked_;
  double seekResting_ = 0.0;
  bool exitAsked_ = false;
  long shownSecond_ = -1;
};

}  // namespace fb

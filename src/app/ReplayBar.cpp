#include "app/ReplayBar.h"

#include <cmath>
#include <cstdio>

#include "app/ReplayCameras.h"
#include "app/ReplayViewer.h"
#include "engine/World.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Slider.h"

namespace fb {

namespace {
// The bar's size and where its parts sit along it, in reference pixels (1280x720).
constexpr glm::vec2 kBarSize{1264.0f, 76.0f};
constexpr float kBarMargin = 8.0f;
constexpr float kItemHeight = 56.0f;
constexpr float kSpeedWidth = 66.0f;
constexpr float kSeekInset = 26.0f;
constexpr const char* kSpeedNames[] = {"WatchSpeedHalf", "WatchSpeed1", "WatchSpeed2",
                                       "WatchSpeed4"};

// What fills its parent whole.
void fill(GameObject& o) {
  SceneKit::layout(o, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

// A part of the bar, `x` reference pixels from its left edge.
void placeInBar(GameObject& o, float x, float width) {
  SceneKit::layout(o, {0.0f, 0.5f}, {x, 0.0f}, {width, kItemHeight}).pivot = {0.0f, 0.5f};
}

std::string clock(double seconds) {
  long whole = std::lround(std::floor(std::max(seconds, 0.0)));
  char text[24];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}
}  // namespace

ReplayBar::ReplayBar(World& world, ReplayViewer& viewer, ReplayCameras& cameras)
    : viewer_(viewer), cameras_(cameras) {
  world.beginBuild();
  build(world);
  world.endBuild();
  show();
}

std::string ReplayBar::timeText(double seconds, double length) {
  return clock(seconds) + " / " + clock(length);
}

Button& ReplayBar::button(const std::string& name, GameObject& parent, float x, float width) {
  GameObject& o = parent.world().create(name, &parent);
  placeInBar(o, x, width);
  return o.addComponent<Button>();
}

void ReplayBar::build(World& world) {
  SceneKit kit(world);
  GameObject& root = kit.object("ReplayCanvas");
  root.keepAlive();
  root.addComponent<Canvas>().sortingOrder = kSortingOrder;
  GameObject& blocker = kit.object("ReplayBlocker", &root);
  fill(blocker);
  blocker.addComponent<Image>();
  blocker.addComponent<CanvasGroup>().alpha = 0.0f;
  // A screen-sized holder: a card straight on the canvas would dim the screen as a panel does.
  GameObject& screen = kit.object("ReplayScreen", &root);
  fill(screen);
  GameObject& bar = kit.object("ReplayBar", &screen);
  SceneKit::layout(bar, {0.5f, 1.0f}, {0.0f, -kBarMargin}, kBarSize).pivot = {0.5f, 1.0f};
  bar.addComponent<Image>();

  float x = 12.0f;
  auto next = [&x](float width) {
    float at = x;
    x += width + 8.0f;
    return at;
  };
  const float playAt = next(64.0f);
  Button& play = button("WatchPlay", bar, playAt, 64.0f);
  play.onClick.add([this] { viewer_.togglePause(); });
  Button& pause = button("WatchPause", bar, playAt, 64.0f);
  pause.onClick.add([this] { viewer_.togglePause(); });
  playButton_ = &play.gameObject();
  pauseButton_ = &pause.gameObject();
  button("WatchBack", bar, next(92.0f), 92.0f).onClick.add([this] { viewer_.seekBy(-kSeekStep); });
  for (std::size_t i = 0; i < speedMarks_.size(); ++i) {
    Button& speed = button(kSpeedNames[i], bar, next(kSpeedWidth), kSpeedWidth);
    speed.onClick.add([this, i] { viewer_.setSpeed(i); });
    Image& mark = kit.image("Selected", &speed.gameObject(), "icon.selected");
    fill(mark.gameObject());
    speedMarks_[i] = &mark.gameObject();
  }
  button("WatchForward", bar, next(92.0f), 92.0f).onClick.add([this] {
    viewer_.seekBy(kSeekStep);
  });
  GameObject& seek = kit.object("WatchSeek", &bar);
  x += kSeekInset;  // the knob at either end stands out past the bar's track
  placeInBar(seek, next(228.0f), 228.0f);
  x += kSeekInset;
  seek_ = &seek.addComponent<Slider>();
  Text& time = kit.text("WatchTime", &bar, "");
  placeInBar(time.gameObject(), next(136.0f), 136.0f);
  time_ = &time;
  Button& camera = button("WatchCamera", bar, next(130.0f), 130.0f);
  camera.onClick.add([this] { cameras_.next(); });
  camera_ = &kit.text("Caption", &camera.gameObject(), "");
  button("WatchExit", bar, next(104.0f), 104.0f).onClick.add([this] { askExit(); });
}

// The seek bar is read rather than listened to: a listener would be told of every frame's
// progress too, and telling it takes a copy of the listeners from the heap.
void ReplayBar::update(double wallSeconds) {
  const Slider* slider = seek_.get();
  if (slider && slider->value() != shownShare_) {  // moved by the person since the last frame
    shownShare_ = slider->value();
    seekAsked_ = static_cast<double>(shownShare_) * viewer_.length();
    seekResting_ = 0.0;
  } else if (seekAsked_) {
    seekResting_ += wallSeconds;
    if (seekResting_ >= kSeekRest) {
      viewer_.seek(*seekAsked_);
      seekAsked_.reset();
    }
  }
  show();
}

// Texts change only when what they say does: no allocation in a frame that changes nothing.
void ReplayBar::show() {
  const bool paused = viewer_.paused();
  if (GameObject* o = playButton_.get(); o && o->activeSelf() != paused) o->setActive(paused);
  if (GameObject* o = pauseButton_.get(); o && o->activeSelf() == paused) o->setActive(!paused);
  for (std::size_t i = 0; i < speedMarks_.size(); ++i) {
    GameObject* mark = speedMarks_[i].get();
    if (mark && mark->activeSelf() != (i == viewer_.speed())) mark->setActive(i == viewer_.speed());
  }
  const double length = viewer_.length();
  if (Slider* slider = seek_.get(); slider && !seekAsked_) {
    slider->setValue(length > 0.0 ? static_cast<float>(viewer_.time() / length) : 0.0f);
    shownShare_ = slider->value();
  }
  const long second = std::lround(std::floor(viewer_.time()));
  if (Text* time = time_.get(); time && second != shownSecond_) {
    time->text = timeText(viewer_.time(), length);
    shownSecond_ = second;
  }
  if (Text* camera = camera_.get(); camera && camera->text != cameras_.name()) {
    camera->text = cameras_.name();
  }
}

}  // namespace fb

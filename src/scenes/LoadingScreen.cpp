#include "scenes/LoadingScreen.h"

#include "frontend/LoadingController.h"
#include "scenes/ScreenAnchors.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace fb {

namespace {
using namespace anchor;

// Above the gameplay panels (10) and the menu's canvas (0).
constexpr int kLoadingCanvasOrder = 50;
// The screen's layout on the reference screen: the title in the middle, the bar under it and
// the tip along the bottom.
struct Placed {
  const char* name;
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};
constexpr Placed kTitle{"Title", kCentre, {0, -40}, {800, 90}};
constexpr Placed kBar{"LoadingBar", kCentre, {0, 50}, {640, 28}};
constexpr Placed kTip{"TipText", kBottom, {0, -70}, {1100, 44}};

GameObject& placed(GameObject& o, const Placed& p) {
  SceneKit::layout(o, p.anchor, p.at, p.size);
  return o;
}
}  // namespace

LoadingController& LoadingScreen::build(SceneKit& kit, const std::vector<std::string>& tips) {
  GameObject& canvas = kit.object("LoadingCanvas");
  canvas.addComponent<Canvas>().sortingOrder = kLoadingCanvasOrder;
  LoadingController& loading = canvas.addComponent<LoadingController>();
  GameObject& panel = kit.panel("LoadingPanel", &canvas);
  panel.addComponent<Image>();
  SceneKit::layout(panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  placed(kit.text(kTitle.name, &panel, "Loading...").gameObject(), kTitle);
  Image& bar = kit.image(kBar.name, &panel, "LoadingBar");
  placed(bar.gameObject(), kBar);
  Text& tip = kit.text(kTip.name, &panel, "");
  placed(tip.gameObject(), kTip);
  loading.ContainerGo = &panel;
  loading.TimeToLoad = 1.0f;
  loading.ProgressFill = &bar;
  loading.TipText = &tip;
  loading.Tips = tips;
  return loading;
}

}  // namespace fb

#include "scenes/LoadingScreen.h"

#include "frontend/LoadingController.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace fb {

namespace {
// Above the gameplay panels (10) and the menu's canvas (0).
constexpr int kLoadingCanvasOrder = 50;
}  // namespace

LoadingController& LoadingScreen::build(SceneKit& kit) {
  GameObject& canvas = kit.object("LoadingCanvas");
  canvas.addComponent<Canvas>().sortingOrder = kLoadingCanvasOrder;
  LoadingController& loading = canvas.addComponent<LoadingController>();
  GameObject& panel = kit.panel("LoadingPanel", &canvas);
  panel.addComponent<Image>();
  SceneKit::layout(panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  GameObject& title = kit.text("Title", &panel, "Loading...").gameObject();
  SceneKit::layout(title, {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 90.0f});
  loading.ContainerGo = &panel;
  loading.TimeToLoad = 1.0f;
  return loading;
}

}  // namespace fb

#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {

/// A scene's loading screen: shows its panel with a tip, fills its bar while it waits, then loads
/// the asked-for scene in place of everything loaded.
class LoadingController : public Behaviour<LoadingController> {
 public:
  static ClassInfo describe();
  /// The published loading screen, or one found in the loaded scenes.
  static LoadingController* instance();

  /// The loading panel, hidden until a load starts.
  Ref<GameObject> ContainerGo;
  /// Unscaled seconds between showing the panel and starting the load.
  float TimeToLoad = 1.0f;
  /// The bar filled as the wait passes, and the line a tip is shown on: the tips in turn, one
  /// a loading, through the run.
  Ref<Image> ProgressFill;
  Ref<Text> TipText;
  std::vector<std::string> Tips;

  /// Shows the panel and loads `s` after `TimeToLoad`. Asked again while a load is pending (a
  /// second tap on Next), it is ignored, and the log says so once.
  void DisplayLoading(const std::string& s);
  /// How far the wait has gone, 0 to 1.
  float progress() const;

  void onFrame() override;

 private:
  Sequence LoadScene(std::string _scene);

  void showTip();

  std::string pending_;
  double shownAt_ = 0.0;
  bool toldOfAnother_ = false;
};

}  // namespace fb

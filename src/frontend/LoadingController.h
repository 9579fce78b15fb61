#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// A scene's loading screen: shows its panel, waits, then loads the asked-for scene in place of
/// everything loaded.
class LoadingController : public Behaviour<LoadingController> {
 public:
  static ClassInfo describe();
  /// The published loading screen, or one found in the loaded scenes.
  static LoadingController* instance();

  /// The loading panel, hidden until a load starts.
  Ref<GameObject> ContainerGo;
  /// Unscaled seconds between showing the panel and starting the load.
  float TimeToLoad = 1.0f;

  /// Shows the panel and loads `s` after `TimeToLoad`. Asked again while a load is pending (a
  /// second tap on Next), it is ignored, and the log says so once.
  void DisplayLoading(const std::string& s);

 private:
  Sequence LoadScene(std::string _scene);

  std::string pending_;
  bool toldOfAnother_ = false;
};

}  // namespace fb

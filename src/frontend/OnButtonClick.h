#pragma once

#include "engine/Component.h"

namespace fb {

class DataController;
class LevelSelection;
class LoadingController;

/// A level button of the grid: a click selects its level and opens the garage.
class OnButtonClick : public Behaviour<OnButtonClick> {
 public:
  static ClassInfo describe() { return ClassInfo("OnButtonClick"); }

  void onFirstFrame() override;

 private:
  void clicked();

  Ref<LoadingController> loadingController;
  Ref<LevelSelection> levelSelection;
  Ref<DataController> dataController;
};

}  // namespace fb

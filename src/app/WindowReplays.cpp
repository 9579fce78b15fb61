#include "app/WindowReplays.h"

#include <algorithm>
#include <string>

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "play/GameManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "replay/ReplayShelf.h"

namespace fb {

namespace {
bool shows(const GameManager& gm, int panel) {
  const GameObject* shown = gm.panel(panel);
  return shown && shown->activeInHierarchy();
}
}  // namespace

WindowReplays::WindowReplays(Engine& engine, const ReplayHeader& base, std::filesystem::path shelf)
    : engine_(engine), base_(base), shelf_(std::move(shelf)) {
  engine_.scenes().onLoaded([this](const std::string& scene, int) { loaded(scene); });
}

WindowReplays::~WindowReplays() {
  if (recorder_) keep(Ending::Left);
}

// A drive left for another scene (the menu, the level again) is kept unfinished, as its last run.
void WindowReplays::loaded(const std::string& scene) {
  if (recorder_) keep(Ending::Left);
  const auto& driving = GameContent::kDrivingScenes;
  if (std::find(std::begin(driving), std::end(driving), scene) != std::end(driving)) start();
}

void WindowReplays::start() {
  ReplayHeader header = base_;
  header.seed = engine_.random().seedGiven();
  header.mode = ApplicationController::SelectedGameMode();
  header.level = ApplicationController::SelectedLevel();
  header.bus = DataController::lastSelectedInventoryItem();
  DataController* store = DataController::instance();
  header.coins = store ? store->coins() : 0;
  header.dt = Engine::kFixedStep;
  recorder_.emplace(header);
}

void WindowReplays::beforeFrame(int steps) {
  if (recorder_) recorder_->beforeFrame(steps);
}

// The frame that shows the level's end is the recording's last: a replay ends on it too.
void WindowReplays::afterFrame() {
  const GameManager* gm = recorder_ ? GameManager::Instance() : nullptr;
  if (!gm) return;
  if (shows(*gm, GameManager::LevelCompletePanel))
    keep(Ending::Won);
  else if (shows(*gm, GameManager::LevelFailedPanel))
    keep(Ending::Failed);
}

// A replay that cannot be written loses the replay, never the game's progress. A level left
// before its end was only driven, as a run cut short by time is.
void WindowReplays::keep(Ending ending) {
  ReplayFile file = recorder_->file();
  file.header.limited = ending == Ending::Left;
  const std::string error = ReplayShelf(shelf_).keep(file, ending == Ending::Won);
  if (!error.empty()) engine_.log().error("the replay is not kept: " + error);
  recorder_.reset();
}

}  // namespace fb

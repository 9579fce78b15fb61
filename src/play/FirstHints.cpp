/*
 * Shows at most one hint at a time, decided afresh on each frame. The first frame switches the
 * component off outside its mode and level, or loads which hints were already seen. After that,
 * done() tells whether the showing hint was answered and due() whether its moment still lasts. An
 * answered hint is stored as seen; one whose moment passes unanswered is just hidden and may
 * return.
 */
#include "play/FirstHints.h"

#include <glm/geometric.hpp>

#include "play/GameManager.h"
#include "play/LevelsData.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"

namespace fb {

namespace {
bool shownObject(const Ref<GameObject>& o) {
  const GameObject* object = o.get();
  return object && object->activeInHierarchy();
}

bool shownPanel(const GameManager& gm, int slot) {
  const GameObject* panel = gm.panel(slot);
  return panel && panel->activeInHierarchy();
}

std::size_t indexOf(FirstHints::Moment m) {
  return static_cast<std::size_t>(m);
}
}  // namespace

void FirstHints::onFirstFrame() {
  hide();
  if (ApplicationController::SelectedGameMode() != mode ||
      ApplicationController::SelectedLevel() != level) {
    setEnabled(false);
    return;
  }
  for (std::size_t i = 0; i < kMoments; ++i) seen_[i] = DataController::hintSeen(kIds[i]);
}

// The stop the bus is driving to: the leg's target.
bool FirstHints::nearActiveBay(const GameManager& gm, const PlayerBusBridge& bus) const {
  const LevelsData* played = gm.currentLevel();
  if (!played) return false;
  glm::vec3 at = bus.transform().position();
  // GameManager::moveRouteTarget hides the finished leg's bay and shows the next, so the visible
  // one marks the current target.
  for (const Ref<GameObject>& bay : played->Destinations) {
    if (shownObject(bay) && glm::distance(bay->transform().position(), at) < kNearBay) return true;
  }
  return false;
}

bool FirstHints::due(Moment m, const GameManager& gm, const PlayerBusBridge& bus) const {
  switch (m) {
    case Moment::BrakeIntoBay:
      return !gm.doorOpen() && nearActiveBay(gm, bus);
    case Moment::OpenDoors:
      return !gm.doorOpen() && shownObject(gm.DoorButton);
    case Moment::WaitForPassengers:
      return gm.doorOpen() && !shownObject(gm.DoorButton);
    case Moment::CloseDoors:
      return gm.doorOpen() && shownObject(gm.DoorButton);
    case Moment::PayToll:
      return shownPanel(gm, GameManager::TollPanel);
  }
  return false;
}

// What the player does to answer each hint.
bool FirstHints::done(Moment m, const GameManager& gm, const PlayerBusBridge& bus) const {
  switch (m) {
    case Moment::BrakeIntoBay:
      // Measured against the stop count saved when the hint appeared: shown at 1, it is answered
      // once the count reaches 2.
      return bus.destinationCount > stopsAtShow_;
    case Moment::OpenDoors:
      return gm.doorOpen();
    case Moment::WaitForPassengers:
      return !gm.doorOpen() || shownObject(gm.DoorButton);
    case Moment::CloseDoors:
      return !gm.doorOpen();
    case Moment::PayToll:
      // The toll has no event of its own to read here, so its panel going away counts as the
      // answer.
      return !due(m, gm, bus);
  }
  return false;
}

void FirstHints::onFrame() {
  const GameManager* gm = GameManager::Instance();
  const PlayerBusBridge* bus = PlayerBusBridge::Instance();
  // Nothing over the level's start card, nor once the level is over.
  if (!gm || !bus || gm->levelHasEnded() || shownPanel(*gm, GameManager::LevelStartPanel)) {
    return hide();
  }
  if (shown_) {
    // Answering a hint usually ends its moment too: opened doors make OpenDoors both done and no
    // longer due. Testing due() first would hide it without recording it.
    if (done(showing_, *gm, *bus)) {
      seen_[indexOf(showing_)] = true;
      DataController::setHintSeen(kIds[indexOf(showing_)]);
      hide();
    } else if (due(showing_, *gm, *bus)) {
      return;
    } else {
      hide();
    }
  }
  // When several moments are due, the earliest in Moment order wins. A hint hidden just above can
  // be followed by the next within the same frame.
  for (std::size_t i = 0; i < kMoments; ++i) {
    auto m = static_cast<Moment>(i);
    if (!seen_[i] && !texts[i].empty() && due(m, *gm, *bus)) {
      stopsAtShow_ = bus->destinationCount;
      return show(m);
    }
  }
}

void FirstHints::show(Moment m) {
  shown_ = true;
  showing_ = m;
  if (HintText) HintText->text = texts[indexOf(m)];
  if (GameObject* panel = HintPanel.get()) panel->setActive(true);
}

void FirstHints::hide() {
  shown_ = false;
  if (GameObject* panel = HintPanel.get()) panel->setActive(false);
}

}  // namespace fb

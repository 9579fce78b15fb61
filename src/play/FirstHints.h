#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Text.h"

namespace fb {

class GameManager;
class PlayerBusBridge;

/// Tells a first-time player what to do at each moment of the first level that needs it: brake
/// into the bay, open the doors, wait for the passengers, close the doors, pay the toll. A hint
/// shows while its moment lasts and goes once the player has done what it says; done, it is
/// remembered in the save store and never shown again. Only on its level (City level 1).
class FirstHints : public Behaviour<FirstHints> {
 public:
  enum class Moment { BrakeIntoBay, OpenDoors, WaitForPassengers, CloseDoors, PayToll };
  static constexpr std::size_t kMoments = 5;
  /// The moments' names, as the texts and the store name them.
  static constexpr std::array<const char*, kMoments> kIds = {
      "brakeIntoBay", "openDoors", "waitForPassengers", "closeDoors", "payToll"};
  /// Metres from a stop's bay within which the bus is told to brake.
  static constexpr float kNearBay = 40.0f;

  static ClassInfo describe() { return ClassInfo("FirstHints"); }

  /// Each moment's text in `Moment` order; a moment without one is never hinted.
  std::array<std::string, kMoments> texts;
  /// The panel the hint shows on, and its text.
  Ref<GameObject> HintPanel;
  Ref<Text> HintText;
  /// The mode and level the hints are for.
  int mode = 0;
  int level = 0;

  /// The moment being hinted, if one is.
  const Moment* shown() const { return shown_ ? &showing_ : nullptr; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool due(Moment m, const GameManager& gm, const PlayerBusBridge& bus) const;
  bool done(Moment m, const GameManager& gm, const PlayerBusBridge& bus) const;
  bool nearActiveBay(const GameManager& gm, const PlayerBusBridge& bus) const;
  void show(Moment m);
  void hide();

  std::array<bool, kMoments> seen_{};
  bool shown_ = false;
  Moment showing_ = Moment::BrakeIntoBay;
  int stopsAtShow_ = 0;
};

}  // namespace fb

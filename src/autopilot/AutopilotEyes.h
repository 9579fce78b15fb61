#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "autopilot/BusShape.h"
#include "autopilot/PathFollower.h"
#include "engine/Ref.h"

namespace fb {

class CanvasGroup;
class GameObject;
class Text;
class World;
struct TrafficCar;

/// The panels of a driving scene a player reads.
enum class Panel { LevelStart, GettingReady, Toll, Service, Repair, Restart, Complete, Failed };

/// The buttons a player presses there.
enum class Control {
  LetsGo,
  Start,
  Door,
  TollCash,
  TollAd,
  TollCross,
  ServiceCash,
  ServiceAd,
  ServiceCross,
  RepairCash,
  RepairAd,
  RepairCross,
  RestartCash,
  RestartAd,
};

/// What a player of the driving scene sees: the panels and buttons on the screen, the HUD's
/// coins, whether the driving controls are up or a full-screen ad covers it all, the bus (where
/// it stands, which way it faces, how fast it goes) and the cars around it. Names are looked up
/// once, when the scene stands; every look after that is a read.
class AutopilotEyes {
 public:
  /// Looks the scene's panels and buttons up by name.
  void open(World& world);

  bool shows(Panel panel) const;
  /// Shown, and a click would reach its button now.
  bool offers(Control control) const;
  GameObject* button(Control control) const;
  /// The on-screen driving controls are up: they go while the bus stands at a stop, is washed
  /// or repaired.
  bool drivingControlsShown() const;
  bool adOnScreen() const;
  /// The coins the HUD shows; 0 while it shows none.
  int coins() const;
  /// The bus being driven; none before the level has put one out.
  std::optional<BusPose> bus() const;
  std::optional<BusShape> busShape() const;
  /// The traffic cars driving now; empty without traffic.
  std::span<const TrafficCar> traffic() const;

 private:
  static constexpr std::size_t kPanels = 8;
  static constexpr std::size_t kControls = 14;

  std::array<Ref<GameObject>, kPanels> panels_;
  std::array<Ref<GameObject>, kControls> controls_;
  Ref<CanvasGroup> drivingControls_;
  Ref<Text> cash_;
};

}  // namespace fb

#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "look/Animator.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "play/route/ErrorOnce.h"
#include "ui/Image.h"

namespace fb {

class GameManager;
struct LevelsData;
class RepairingShopHandler;
class ServiceShopHandler;

/// The player's bus: turns the tagged trigger volumes it enters and every collision into game
/// events, and offers the bus operations the level controller calls (freeze and release, wash,
/// repair). Every bus carries one; only the activated bus comes alive and publishes itself.
class PlayerBusBridge : public Behaviour<PlayerBusBridge> {
 public:
  static ClassInfo describe();
  /// The live bus.
  static PlayerBusBridge* Instance();

  Ref<GameObject> VcCam_DoorOpen;
  /// Seated figures: index k shows the (k + 1)-th passenger on board.
  std::vector<Ref<GameObject>> InBusPassengers;
  /// The point on the bus passengers are attached to when they board or leave.
  Ref<GameObject> Passengers_Parent;
  Ref<GameObject> Explosion;
  int destinationCount = 0;
  /// The restart point: the level's spawn point, then the last checkpoint passed.
  Ref<GameObject> lastCheckPointPosition;
  float initialFillAmount = 0.0f;
  float fillAmount = 1.0f;
  float fillDuration = 6.0f;
  Ref<GameManager> gameManager;
  /// The boarding path (stairs at 2, boarding sound at 4, walking again at 6).
  std::vector<Ref<GameObject>> WayPoints;
  std::vector<Ref<GameObject>> BusDropWayPoints;
  /// The door animator, with the triggers "Open" and "Close".
  Ref<Animator> BusDoor;
  /// The barrier animation of the toll plaza entered last.
  Ref<Animator> TollPlazaAnimator;
  /// The trigger volume entered last, whatever its tag.
  Ref<Collider> colliderEnter;
  /// The toll plaza's own volume, entered last: paying the toll disarms this one even when
  /// another volume was entered after it.
  Ref<Collider> tollPlazaVolume;
  /// First contact point of the last collision with a traffic vehicle.
  glm::vec3 _transforms{0.0f};
  Ref<ServiceShopHandler> serviceShopHandler;
  Ref<RepairingShopHandler> repairingShopHandler;
  int CrashCount = 0;
  /// Seconds left on the getting-ready countdown.
  float time = 5.0f;
  bool isGettingStartPressed = false;

  static constexpr int kTrafficLayer = 14;

  void BusParked();
  void DisplayGameOver();
  void DisablePhysics();
  void EnablePhysics();
  void ServiceStart();
  void RepairingStart();

  Sequence brakeInput();
  Sequence HappyEmojiDraw();
  Sequence activateGettingReadyPopUp();
  Sequence GoldBlastActivate();
  Sequence DiamondBlastActivate();
  Sequence CheckPointPopUp();
  Sequence InspectionCheck();
  Sequence BusCrashed();
  Sequence ExplosionParticle();
  Sequence ServiceCompleted();
  Sequence RepairingCompleted();
  Sequence ConfettiBlastRainbow();

  void onCreate() override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& volume) override;
  void onCollisionStart(const Collision& collision) override;

 private:
  using Entry = void (PlayerBusBridge::*)(Collider&);
  using Show = Sequence (PlayerBusBridge::*)();

  void enterTollPlaza(Collider& volume);
  void parkBus(Collider& volume);
  void collectCoin(Collider& volume);
  void collectDiamond(Collider& volume);
  void saveCheckPoint(Collider& volume);
  void moveObstacle(Collider& volume);
  void enterServiceShop(Collider& volume);
  void enterRepairShop(Collider& volume);
  void crashFromHill(Collider& volume);
  void inspect(Collider& volume);

  void collect(Collider& volume, Ref<GameObject> GameManager::*blast, Show show);
  void arriveAtLastStop(const LevelsData& level);
  void hideEndPoints(const LevelsData& level);
  void hitTraffic(GameObject& vehicle, const Collision& collision);
  GameObject* startPoint();
  void showPanel(int slot, bool shown);
  void showCountdown(bool counting);
  void writeCountdown();
  Ref<GameObject> pickEffect(std::vector<Ref<GameObject>> GameManager::*effects, const char* name);
  void finishService();
  void finishRepair();
  Sequence fill(Ref<Image> bar, void (PlayerBusBridge::*finish)());
  Sequence blink(Ref<GameObject> effect, double shownFor);

  ErrorOnce errors_;
};

}  // namespace fb

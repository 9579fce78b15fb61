#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace fb {

/// The progress store: coins and gold with a write-through cache and change notifications, the
/// two volumes, level and bus unlocks, and the remembered choices of mode, level, bus and scene.
/// Everything the game remembers between runs goes through here.
class DataController : public Behaviour<DataController> {
 public:
  using CoinChangedDelegate = std::function<void()>;
  using GoldChangedDelegate = std::function<void()>;
  using sfxVolumeChangedDelegate = std::function<void(float newVolume)>;
  using musicVolumeChangedDelegate = std::function<void(float newVolume)>;

  static ClassInfo describe();

  /// The published store, or one found in the loaded scenes; nullptr when there is none.
  static DataController* instance();
  /// The keys the first run of a game writes, so every store a game has run on holds them.
  static std::vector<std::string> firstRunKeys();

  static int lastSelectedGameMode();
  static void setLastSelectedGameMode(int mode);
  /// Remembered per mode: the key follows the mode selected at the moment of the call.
  static int lastSelectedLevel();
  static void setLastSelectedLevel(int level);
  static int lastSelectedInventoryItem();
  static void setLastSelectedInventoryItem(int item);
  static std::string SceneToLoad();
  static void setSceneToLoad(const std::string& scene);
  static int shopBtn();
  static void setShopBtn(int index);
  static int UnlockAllGame();
  static void setUnlockAllGame(int count);
  /// True once the player bought the removal of ads: the key only has to be there.
  static bool doNotShowAds();
  /// The graphics the player chose: one of `GraphicsQuality`'s choices, Auto when none was made
  /// (a stored value out of range is an error line and Auto).
  static int graphicsQuality();
  static void setGraphicsQuality(int choice);
  /// Whether the player has done what the first level's hint of moment `id` tells, once shown.
  static bool hintSeen(const std::string& id);
  static void setHintSeen(const std::string& id);
  /// The most stars a finished run of `level` (0-based) in `mode` has earned; 0 before any
  /// (key `stars.<mode>.<level>`).
  static int bestStars(int mode, int level);
  /// Keeps `stars` when they beat the best so far; returns the best.
  static int recordStars(int mode, int level, int stars);
  /// The best stars of a mode's first `levels` levels, summed.
  static int modeStars(int mode, int levels);
  /// Writes the store to its file now, as the player quits.
  static void save();

  static int subscribeCoinsChanged(CoinChangedDelegate handler);
  static void unsubscribeCoinsChanged(int id);
  static int subscribeGoldChanged(GoldChangedDelegate handler);
  static void unsubscribeGoldChanged(int id);
  static int subscribeSfxVolumeChanged(sfxVolumeChangedDelegate handler);
  static void unsubscribeSfxVolumeChanged(int id);
  static int subscribeMusicVolumeChanged(musicVolumeChangedDelegate handler);
  static void unsubscribeMusicVolumeChanged(int id);

  int coins();
  int AddCoins(int coin);
  int RemoveCoins(int coin);
  /// A negative balance (a damaged save) becomes 0, with the coins-changed event.
  void repairCoins();
  int golds();
  int AddGold(int gold);
  int RemoveGold(int gold);

  void SetUnlockLevel(int levelID);
  bool GetUnlockLevel(int levelID);
  bool GetUnlockInventoryItem(int itemID);
  void SetUnlockInventoryItem(int itemID);

  float sfxVolume();
  void setSfxVolume(float value);
  float musicVolume();
  void setMusicVolume(float value);

  void onCreate() override;

 private:
  struct Notifications;
  static Notifications& notifications();
  int readBalance(int& cache, const char* key);
  int changeBalance(int& cache, const char* key, std::int64_t delta, const Event<>& changed);
  float readVolume(float& cache, const char* key);
  void writeVolume(float& cache, const char* key, float value, const Event<float>& changed);

  int _coins = -1;
  int _gold = -1;
  float _sfxVolume = -1.0f;
  float _musicVolume = -1.0f;
};

}  // namespace fb

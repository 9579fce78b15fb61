/*
 * Reads and writes the game's progress as keyed values in the engine's PrefStore. Most choices go
 * straight there through static methods, which need no instance. Balances and volumes are cached
 * in the instance: the first read fills the cache, and a change updates the cache, then the
 * preferences, then raises its event. The events live in the engine's statics, so subscribing
 * needs no instance either. Level unlocks and the remembered level use keys built from the
 * selected mode, so the mode must be set before they are used.
 */
#include "progress/DataController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/Published.h"
#include "progress/GraphicsQuality.h"
#include "store/PrefStore.h"

namespace fb {

namespace {
PrefStore& prefs() {
  return Engine::current().service<PrefStore>();
}

// In mode 1 the suffix "lastSelectedLevel" gives "M1lastSelectedLevel", so each mode keeps its own
// value under the same suffix.
std::string modeKey(const char* suffix) {
  return "M" + std::to_string(DataController::lastSelectedGameMode()) + suffix;
}

// Stored values are 32-bit: a sum beyond them stops at the largest (or smallest) one, as a
// player's balance must never wrap round to a debt.
int saturatingAdd(std::int64_t a, std::int64_t b) {
  // The sum is made in 64 bits, where two 32-bit values cannot overflow, and then clamped:
  // 2147483000 + 1000 gives 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

struct DataController::Notifications {
  Event<> coinsChanged;
  Event<> goldChanged;
  Event<float> sfxVolumeChanged;
  Event<float> musicVolumeChanged;
};

ClassInfo DataController::describe() {
  return ClassInfo("DataController");
}

DataController::Notifications& DataController::notifications() {
  return Engine::current().statics().get<Notifications>();
}

DataController* DataController::instance() {
  return published<DataController>().lookUp();
}

std::vector<std::string> DataController::firstRunKeys() {
  return {"coins"};
}

void DataController::onCreate() {
  // Published before the first grant, so a coin handler raised by it can look this store up.
  published<DataController>().publish(this);
  // Tests for the key rather than a zero balance: a player who has spent everything still has the
  // key and gets no second grant.
  if (!prefs().hasKey("coins")) AddCoins(460);
  GraphicsQuality::apply(graphicsQuality());
}

int DataController::lastSelectedGameMode() {
  return prefs().getInt("lastSelectedGameMode", 0);
}
void DataController::setLastSelectedGameMode(int mode) {
  prefs().setInt("lastSelectedGameMode", mode);
}
int DataController::lastSelectedLevel() {
  return prefs().getInt(modeKey("lastSelectedLevel"), 0);
}
void DataController::setLastSelectedLevel(int level) {
  prefs().setInt(modeKey("lastSelectedLevel"), level);
}
int DataController::lastSelectedInventoryItem() {
  return prefs().getInt("lastSelectedInventoryItem", 0);
}
void DataController::setLastSelectedInventoryItem(int item) {
  prefs().setInt("lastSelectedInventoryItem", item);
}
std::string DataController::SceneToLoad() {
  return prefs().getString("SelectedModeName", "CityMode");
}
void DataController::setSceneToLoad(const std::string& scene) {
  prefs().setString("SelectedModeName", scene);
}
int DataController::shopBtn() {
  return prefs().getInt("shopBtn", 0);
}
void DataController::setShopBtn(int index) {
  prefs().setInt("shopBtn", index);
}
int DataController::UnlockAllGame() {
  return prefs().getInt("UnlockAllGame", 0);
}
void DataController::setUnlockAllGame(int count) {
  prefs().setInt("UnlockAllGame", count);
}
bool DataController::doNotShowAds() {
  return prefs().hasKey("DoNotShowAds");
}
int DataController::graphicsQuality() {
  const int stored = prefs().getInt("graphicsQuality", GraphicsQuality::kAuto);
  if (GraphicsQuality::valid(stored)) return stored;
  // The stored value is left as it is, so every read logs again until a valid choice is set.
  Engine::current().log().error("graphicsQuality holds " + std::to_string(stored) +
                                ", not a graphics choice: Auto");
  return GraphicsQuality::kAuto;
}
void DataController::setGraphicsQuality(int choice) {
  prefs().setInt("graphicsQuality", choice);
}
// Any stored value counts: the key only has to be there, as an edited save may hold another.
bool DataController::hintSeen(const std::string& id) {
  return prefs().hasKey("hintSeen." + id);
}
void DataController::setHintSeen(const std::string& id) {
  prefs().setInt("hintSeen." + id, 1);
}
namespace {
// Takes the mode as an argument, unlike modeKey, so stars of a mode that is not selected can be
// read: mode 1, level 4 gives "stars.1.4".
std::string starsKey(int mode, int level) {
  return "stars." + std::to_string(mode) + "." + std::to_string(level);
}
}  // namespace

int DataController::bestStars(int mode, int level) {
  // A negative stored value counts as no stars, so it cannot lower the total in modeStars.
  return std::max(0, prefs().getInt(starsKey(mode, level), 0));
}
int DataController::recordStars(int mode, int level, int stars) {
  int best = bestStars(mode, level);
  // The best is at least 0, so a run with no stars writes nothing.
  if (stars <= best) return best;
  prefs().setInt(starsKey(mode, level), stars);
  return stars;
}
int DataController::modeStars(int mode, int levels) {
  int total = 0;
  for (int level = 0; level < levels; ++level) total += bestStars(mode, level);
  return total;
}
void DataController::save() {
  prefs().save();
}

int DataController::subscribeCoinsChanged(CoinChangedDelegate handler) {
  return notifications().coinsChanged.subscribe(std::move(handler));
}
void DataController::unsubscribeCoinsChanged(int id) {
  notifications().coinsChanged.unsubscribe(id);
}
int DataController::subscribeGoldChanged(GoldChangedDelegate handler) {
  return notifications().goldChanged.subscribe(std::move(handler));
}
void DataController::unsubscribeGoldChanged(int id) {
  notifications().goldChanged.unsubscribe(id);
}
int DataController::subscribeSfxVolumeChanged(sfxVolumeChangedDelegate handler) {
  return notifications().sfxVolumeChanged.subscribe(std::move(handler));
}
void DataController::unsubscribeSfxVolumeChanged(int id) {
  notifications().sfxVolumeChanged.unsubscribe(id);
}
int DataController::subscribeMusicVolumeChanged(musicVolumeChangedDelegate handler) {
  return notifications().musicVolumeChanged.subscribe(std::move(handler));
}
void DataController::unsubscribeMusicVolumeChanged(int id) {
  notifications().musicVolumeChanged.unsubscribe(id);
}

// A negative balance never settles in the cache: every read goes back to the store until the
// stored value is repaired.
int DataController::readBalance(int& cache, const char* key) {
  // The caches start at -1, which means not read yet; a balance of 0 is a valid cached value.
  if (cache < 0) cache = prefs().getInt(key, 0);
  return cache;
}

// Every change of coins or gold comes through here. The delta is 64-bit so that callers can negate
// any int: the negative of the smallest int does not fit in 32 bits.
int DataController::changeBalance(int& cache, const char* key, std::int64_t delta,
                                  const Event<>& changed) {
  int balance = readBalance(cache, key);
  cache = saturatingAdd(balance, delta);
  prefs().setInt(key, cache);
  // Raised last, so a handler that calls coins() or golds() already gets the new balance. A delta
  // of 0 raises it too.
  if (!changed.empty()) changed.raise();
  return cache;
}

int DataController::coins() {
  return readBalance(_coins, "coins");
}
int DataController::AddCoins(int coin) {
  return changeBalance(_coins, "coins", coin, notifications().coinsChanged);
}
int DataController::RemoveCoins(int coin) {
  return changeBalance(_coins, "coins", -static_cast<std::int64_t>(coin),
                       notifications().coinsChanged);
}
void DataController::repairCoins() {
  int balance = coins();
  if (balance < 0) {
    // Adds the debt back: a balance of -100 gets a delta of 100 and ends at 0. Going through
    // changeBalance also refreshes listening labels.
    changeBalance(_coins, "coins", -static_cast<std::int64_t>(balance),
                  notifications().coinsChanged);
  }
}
int DataController::golds() {
  return readBalance(_gold, "gold");
}
int DataController::AddGold(int gold) {
  return changeBalance(_gold, "gold", gold, notifications().goldChanged);
}
int DataController::RemoveGold(int gold) {
  return changeBalance(_gold, "gold", -static_cast<std::int64_t>(gold),
                       notifications().goldChanged);
}

// Counts the unlocks of a level in the selected mode: level 3 of mode 1 uses "M1levelUnlocked3",
// which holds 2 after a second call.
void DataController::SetUnlockLevel(int levelID) {
  std::string key = modeKey("levelUnlocked") + std::to_string(levelID);
  prefs().setInt(key, saturatingAdd(prefs().getInt(key, 0), 1));
}

bool DataController::GetUnlockLevel(int levelID) {
  // Only the key's presence matters, not the count.
  return prefs().hasKey(modeKey("levelUnlocked") + std::to_string(levelID));
}

bool DataController::GetUnlockInventoryItem(int itemID) {
  // Item 0 is unlocked by asking about it: the key is written before the test below, so the answer
  // is true even on a new store.
  if (itemID == 0) prefs().setInt("InventoryItemUnlocked0", 1);
  return prefs().hasKey("InventoryItemUnlocked" + std::to_string(itemID));
}

void DataController::SetUnlockInventoryItem(int itemID) {
  prefs().setInt("InventoryItemUnlocked" + std::to_string(itemID), 1);
}

float DataController::readVolume(float& cache, const char* key) {
  // -1 marks a volume not read yet. A key that was never stored gives full volume, 1.
  if (cache == -1.0f) cache = prefs().getFloat(key, 1.0f);
  return cache;
}

void DataController::writeVolume(float& cache, const char* key, float value,
                                 const Event<float>& changed) {
  // Setting the cached value again neither writes nor notifies. Before the first read the cache
  // holds -1, so even a value equal to the stored one is written and announced.
  if (value == cache) return;
  cache = value;
  prefs().setFloat(key, value);
  if (!changed.empty()) changed.raise(value);
}

float DataController::sfxVolume() {
  return readVolume(_sfxVolume, "sfx");
}
void DataController::setSfxVolume(float value) {
  writeVolume(_sfxVolume, "sfx", value, notifications().sfxVolumeChanged);
}
float DataController::musicVolume() {
  return readVolume(_musicVolume, "music");
}
void DataController::setMusicVolume(float value) {
  writeVolume(_musicVolume, "music", value, notifications().musicVolumeChanged);
}

}  // namespace fb

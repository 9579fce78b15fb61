#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

/// The bridge to the maker's Android-side code (`com.korvane.HostInitializer`): tells it which
/// scene is loaded, now and after every load, sets up its handler and its wait timer. The first
/// use reads the current activity, gets the initializer object for it, and marks the app's
/// first start in the maker's own store ("isSavedStatistis").
class PrefListner {
 public:
  /// Sends the active scene, and from now on the scene of every completed load.
  static void StartListening();
  static void SetHandler();
  static void UpdateWaitTime(std::int64_t waitTime);
  static void ReadyToClose(std::int64_t delay);
  static void CancelToClose();

 private:
  struct Statics;
  static Statics& statics();
  static void setUp(Statics& s);
  static void OnLevelFinishedLoading(const std::string& scene, int index);
  static void sendCurrentLoadedScene();
  static std::string getLoadedLevel() { return "-2"; }
  static std::string getUnlockedLevels() { return "-2"; }
};

}  // namespace Korvane

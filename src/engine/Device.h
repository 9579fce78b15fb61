#pragma once

#include <string>
#include <vector>

namespace fb {

class Log;

/// What the game asks of the machine it runs on: graphics quality, memory hooks, internet
/// reachability, opening addresses, its identifier, quitting.
class Device {
 public:
  explicit Device(Log& log) : log_(log) {}
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level) { qualityLevel_ = level; }
  /// Whether the memory monitor sets the quality level (the player's "Auto"); false while the
  /// player holds a level of their own.
  bool qualityFollowsMemory() const { return qualityFollowsMemory_; }
  void setQualityFollowsMemory(bool follows) { qualityFollowsMemory_ = follows; }
  static constexpr int kQualityLevels = 6;

  /// Counted hooks: the engine has no asset cache or collector of its own to run.
  void unloadUnusedAssets() { ++unloadCount_; }
  void collectGarbage() { ++collectCount_; }
  int unloadCount() const { return unloadCount_; }
  int collectCount() const { return collectCount_; }

  bool internetReachable() const { return online_; }
  void setInternetReachable(bool online) { online_ = online; }

  /// Opens `url` with the desktop's opener, started with an argument list (never a shell). With
  /// no opener set (headless runs, tests) the address is only recorded.
  void openUrl(const std::string& url);
  void setOpener(std::string program) { opener_ = std::move(program); }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  /// Openers started and not yet seen to finish.
  std::size_t runningOpeners() const { return openers_.size(); }

  const std::string& appIdentifier() const { return appId_; }
  void setAppIdentifier(std::string id) { appId_ = std::move(id); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Log& log_;
  int qualityLevel_ = kQualityLevels - 1;
  bool qualityFollowsMemory_ = true;
  int unloadCount_ = 0;
  int collectCount_ = 0;
  bool online_ = true;
  std::string opener_;
  std::vector<std::string> opened_;
  std::vector<int> openers_;  // started openers not yet reaped
  std::string appId_ = "com.korvane.farebox";
  bool quitRequested_ = false;
};

}  // namespace fb

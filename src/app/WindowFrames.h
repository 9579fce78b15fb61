#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "replay/ReplayHeader.h"
#include "script/ScriptWindow.h"
#include "window/WindowOptions.h"
#include "window/WindowTakeover.h"

namespace fb {

class MixerAudioBackend;
class ReplayWatching;
class WindowReplays;
class WindowSession;

/// The game's window for a run: the engine's window session, told the game's names for what
/// keys press, with SDL_mixer for its sound. It counts the heap allocations made within its frames
/// (`AllocationCounter`), for `dump allocations`. Every level played in it is recorded
/// (`WindowReplays`), and the end panels' "Watch replay" shows it (`ReplayWatching`).
class WindowFrames final : public ScriptWindow {
 public:
  /// F12 screenshots go to `screenshotDir`.
  WindowFrames(WindowOptions options, std::filesystem::path screenshotDir);
  ~WindowFrames() override;

  /// Whether a display is there to open a window on: X11, Wayland, or a driver asked for by
  /// name (`SDL_VIDEODRIVER=offscreen` renders without any).
  static bool displayAvailable();
  /// What the levels' recordings start from (`base`: the run's options), kept in `shelf`, else
  /// in the save's own folder (none for a save in memory).
  void keepReplays(const ReplayHeader& base, std::optional<std::filesystem::path> shelf);

  /// Once attached: the viewer of a replay runs the engine and takes the keys first.
  void takeOver(WindowTakeover takeover);

  bool attach(Engine& engine) override;
  void detach() override;
  bool frame() override;
  void screenshot(const std::filesystem::path& file) override;
  double fps() const override;
  std::string frames() const override;
  std::string allocations() override;
  std::vector<std::string> drawn() const override;
  std::string drive() const override;
  bool key(const std::string& name, bool down) override;
  void mouse(Mouse what, float x, float y) override;
  void resize(int w, int h) override;
  void clicked(GameObject& object) override;
  std::string pick(float x, float y) override;
  std::string locate(const std::string& name) override;

 private:
  void recordLevels(Engine& engine);
  void standAside();

  WindowOptions options_;
  std::filesystem::path screenshotDir_;
  std::unique_ptr<WindowSession> session_;
  ReplayHeader replayBase_;
  std::optional<std::filesystem::path> shelf_;
  std::unique_ptr<WindowReplays> replays_;
  std::unique_ptr<ReplayWatching> watching_;
  // Owned by the engine's services once attached.
  MixerAudioBackend* mixer_ = nullptr;
  bool asideForViewer_ = false;
  /// Since the last `allocations()`: frames drawn and the allocations made within them.
  std::uint64_t framesCounted_ = 0;
  std::uint64_t allocationsCounted_ = 0;
};

}  // namespace fb

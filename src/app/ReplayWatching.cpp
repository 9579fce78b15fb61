/*
 * Starts the viewer as a child process and keeps its pid until it has ended. A button's click or a
 * caller reaches watch(), which picks the recorded file, builds the arguments and spawns the
 * program. After that watching() is to be polled: it reaps the child and frees the way for the
 * next one. The pid doubles as the state, with -1 for no viewer, so one at most is open at a time.
 */
#include "app/ReplayWatching.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <system_error>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progress/ApplicationController.h"
#include "replay/ReplayShelf.h"
#include "scenes/GameplayPanels.h"
#include "store/InstallDir.h"
#include "ui/Button.h"

// POSIX leaves this declaration to the program; the viewer is given the game's environment through
// it.
extern char** environ;

namespace fb {

namespace {
// The viewer is this program unless the environment names another (a tool's, a test's).
std::filesystem::path viewerProgram() {
  if (const char* named = std::getenv("FAREBOX_VIEWER"); named && *named) return named;
  return InstallDir::program().value_or("farebox");
}
}  // namespace

ReplayWatching::ReplayWatching(Engine& engine, std::filesystem::path shelf,
                               std::function<Screen()> screen)
    : engine_(engine), shelf_(std::move(shelf)), screen_(std::move(screen)) {
  engine_.scenes().onLoaded([this](const std::string&, int) { wireButtons(); });
  // The load callback covers later scenes; this call covers one already loaded.
  wireButtons();
}

// A game closed while the viewer is open closes it too.
ReplayWatching::~ReplayWatching() {
  // kill with -1 would signal every process it may, so having no viewer must end here.
  if (viewer_ <= 0) return;
  kill(viewer_, SIGTERM);
  waitpid(viewer_, nullptr, 0);
}

void ReplayWatching::wireButtons() {
  for (const char* name : GameplayPanels::kWatchReplayButtons) {
    GameObject* object = engine_.world().find(name);
    if (Button* button = object ? object->getComponent<Button>() : nullptr) {
      button->onClick.add([this] { watch(); });
    }
  }
}

// The arguments go to the program as they are, through no shell.
bool ReplayWatching::watch() {
  if (viewer_ > 0) return false;
  const std::filesystem::path file = ReplayShelf(shelf_).last(
      ApplicationController::SelectedGameMode(), ApplicationController::SelectedLevel());
  if (!std::filesystem::exists(file)) {
    engine_.log().error("replay: no run of this level is kept to watch (" + file.string() + ")");
    return false;
  }
  const std::string program = viewerProgram().string();
  // argv only points into program and args, so both must live, unchanged, until the spawn returns.
  std::vector<std::string> args = arguments(file);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns the error number itself and does not promise to set errno.
  if (int failed = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
    engine_.log().error("replay: the viewer " + program +
                        " cannot start: " + std::generic_category().message(failed));
    return false;
  }
  viewer_ = pid;
  engine_.log().info("replay: watching " + file.string());
  return true;
}

std::vector<std::string> ReplayWatching::arguments(const std::filesystem::path& file) const {
  const Screen screen = screen_();
  std::vector<std::string> args;
  if (screen.fullscreen) {
    args.emplace_back("--fullscreen");
  } else {
    args.emplace_back("--windowed");
    args.push_back(std::to_string(screen.width) + "x" + std::to_string(screen.height));
  }
  args.emplace_back("--watch");
  args.push_back(file.string());
  return args;
}

bool ReplayWatching::watching() {
  if (viewer_ <= 0) return false;
  int status = 0;
  // WNOHANG makes this 0 while the viewer runs, its pid once it has ended and -1 on an error.
  pid_t done = waitpid(viewer_, &status, WNOHANG);
  if (done == 0) return true;
  viewer_ = -1;
  if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // A viewer ended by a signal has no exit code and is logged as -1.
    engine_.log().error("replay: the viewer closed with status " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
  }
  return false;
}

}  // namespace fb

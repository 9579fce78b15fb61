/*
 * Turns the program's arguments into a `CommandLine`, or into one error text. `parse` walks the
 * arguments once: switches are set on the spot, and flags with a value go to `take`, which hands
 * the numeric ones on to `takeNumber`. Rules between flags wait for `checkAutoplay`, when the
 * whole line is known, so the order of flags does not matter. Conflicts that can be lived with
 * become `notes`, while the others end the parse. `given_` remembers which flags were typed, as
 * opposed to settings that were derived.
 */
#include "app/CommandLine.h"

#include <filesystem>
#include <iterator>
#include <set>
#include <system_error>

#include "app/MemoryFlag.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "script/NumberParser.h"
#include "sdk/ads/AdsProfile.h"
#include "store/DataDir.h"

namespace fb {

namespace {
// Flags that take the next argument as their value. A flag added here also needs its own branch in
// `take` or `takeNumber`: without one it would fall through to the last branch there and set the
// bus.
const std::set<std::string> kValueFlags{"--data-dir", "--scene",
                                        "--mode",     "--level",
                                        "--bus",      "--seconds",
                                        "--dt",       "--seed",
                                        "--script",   "--memory",
                                        "--ads",      "--windowed",
                                        "--content",  "--open-world-seconds",
                                        "--coins",    "--fps-cap",
                                        "--rounds",   "--level-seconds",
                                        "--record",   "--replay",
                                        "--watch"};

// Follows the catalog's table, so a mode added there is accepted by `--mode` without a change
// here.
constexpr int kModes = static_cast<int>(std::size(LevelCatalog::kModeLevels));
// Smaller than this, the HUD and the panels no longer fit.
constexpr int kSmallestWindow = 320;
constexpr int kLargestWindow = 16384;

// A shorter step would add nothing to a float clock, and the run would never end.
constexpr double kShortestStep = 1e-4;

// Text that is not a number, a number too large for 32 bits and a negative one all come back
// empty, so callers give one message for the three.
std::optional<int> count(const std::string& value) {
  std::optional<std::int32_t> n = NumberParser::int32(value);
  if (!n || *n < 0) return std::nullopt;
  return *n;
}
}  // namespace

// `error` must come in empty: the loop takes any text in it as a failure and stops. The first
// error wins, and nothing after it is looked at.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") {
      line.headless = true;
    } else if (flag == "--offline") {
      line.options.offline = true;
    } else if (flag == "--fullscreen") {
      line.window.fullscreen = true;
    } else if (flag == "--no-vsync") {
      line.window.vsync = false;
    } else if (flag == "--in-window") {
      line.autoplayAsked().inWindow = true;
    } else if (flag == "--help" || flag == "-h") {
      line.help = true;
    } else if (flag == "--autoplay") {
      // Made only the first time, so `--autoplay all --autoplay` does not lose its `all`.
      if (!line.options.autoplay) line.options.autoplay.emplace();
      // "all" is the flag's only value; without it the chosen level is played.
      if (i + 1 < args.size() && args[i + 1] == "all") {
        line.options.autoplay->all = true;
        // Steps over "all"; otherwise the next turn would refuse it as an unknown argument.
        ++i;
      }
    } else if (!kValueFlags.contains(flag)) {
      error = "unknown argument '" + flag + "'";
    } else if (i + 1 == args.size()) {
      error = flag + " needs a value";
    } else {
      // Moves `i` onto the value, while `flag` still refers to the argument before it.
      line.take(flag, args[++i], error);
    }
    if (!error.empty()) return std::nullopt;
    // `insert` reports false for a flag seen before. By now `i` stands on the flag's value, so
    // `args[i]` is what the note quotes. `--help` and `-h` are stored as different words and do
    // not count as a repeat.
    if (!line.given_.insert(flag).second) line.noteRepeated(flag, args[i]);
  }
  // Has to come before `noteIgnored`: it sets `headless` for `--replay` and for autoplay outside
  // the window, and the notes about window flags depend on that.
  if (!line.checkAutoplay(error)) return std::nullopt;
  // One of these flags is enough to clear `storedDisplay` for the window as a whole, not just for
  // the setting it names.
  for (const char* flag : {"--windowed", "--fullscreen", "--no-vsync", "--fps-cap"}) {
    if (line.given_.contains(flag)) line.window.storedDisplay = false;
  }
  line.noteIgnored();
  line.options.dataDir = DataDir::resolve(line.options.dataDir);
  return line;
}

// The last value given wins, as each flag overwrites the one before.
void CommandLine::noteRepeated(const std::string& flag, const std::string& value) {
  std::string note = flag + " is given more than once: ";
  if (kValueFlags.contains(flag)) {
    note += "the last value, '" + value + "', is used";
  } else if (flag == "--autoplay" && options.autoplay->all) {
    // A later bare `--autoplay` never resets `all`, so the note names what will really be played.
    note += "it is taken once, as --autoplay all";
  } else {
    note += "it is taken once";
  }
  notes.push_back(note);
}

// Only adds notes; the ignored settings keep the values they were given. `headless` may be derived
// here, so `--replay FILE --fullscreen` gets its note without `--headless` being typed.
void CommandLine::noteIgnored() {
  if (headless) {
    for (const char* flag : {"--windowed", "--fullscreen", "--no-vsync", "--fps-cap"}) {
      if (given_.contains(flag))
        notes.push_back(std::string(flag) + " is ignored: no window opens");
    }
  }
  if (options.autoplay && options.seconds) {
    notes.push_back("--seconds is ignored: --autoplay plays each level to its end (lost after " +
                    std::to_string(static_cast<int>(options.autoplay->limit)) +
                    " game seconds) and the open world for --open-world-seconds");
  }
}

// Leaves `error` empty when the value is taken. An empty argument, as in `--scene ""`, is refused
// for every flag alike before any of them looks at it.
void CommandLine::take(const std::string& flag, const std::string& value, std::string& error) {
  if (value.empty()) {
    error = flag + " needs a value";
  } else if (flag == "--data-dir") {
    options.dataDir = value;
  } else if (flag == "--scene") {
    options.scene = value;
  } else if (flag == "--script") {
    options.script = value;
  } else if (flag == "--record") {
    // Goes through `autoplayAsked`, so `--record` without `--autoplay` is refused later.
    // `--replay` and `--watch` stand alone and are stored directly.
    autoplayAsked().record = value;
  } else if (flag == "--replay") {
    options.replay = value;
  } else if (flag == "--watch") {
    options.watch = value;
  } else if (flag == "--content") {
    // A folder that is not there would silently play the shipped content instead.
    std::error_code ignored;
    // With an error code the check does not throw: a path that cannot be looked up counts as no
    // folder and gets the message below.
    if (std::filesystem::is_directory(value, ignored)) {
      options.content = value;
    } else {
      error = "bad --content value '" + value + "': expected a folder";
    }
  } else if (flag == "--windowed") {
    if (!takeWindowSize(value)) {
      error = "bad --windowed value '" + value + "': expected WIDTHxHEIGHT, each from " +
              std::to_string(kSmallestWindow) + " to " + std::to_string(kLargestWindow);
    }
  } else if (flag == "--ads") {
    options.ads = parseAdsProfile(value);
    if (!options.ads) error = "bad --ads value '" + value + "': expected " + kAdsProfileWords;
  } else if (flag == "--memory") {
    std::string expected;
    options.memory = MemoryFlag::parse(value, expected);
    if (!options.memory) error = "bad --memory value '" + value + "': expected " + expected;
  } else if (flag == "--fps-cap") {
    std::optional<int> cap = count(value);
    if (cap) window.frameCap = *cap;
    if (!cap) error = "bad --fps-cap value '" + value + "': expected frames a second, 0 for none";
  } else if (std::string expected = takeNumber(flag, value); !expected.empty()) {
    // The number has already been taken, or turned down, in the condition above; only a refusal
    // gets here.
    error = "bad " + flag + " value '" + value + "': expected " + expected;
  }
}

// Empty when taken, else what the flag expects.
std::string CommandLine::takeNumber(const std::string& flag, const std::string& value) {
  if (flag == "--seed") {
    // Parsed as 64 unsigned bits, so seeds beyond the range of `count` are accepted.
    std::optional<std::uint64_t> seed = NumberParser::uint64(value);
    if (!seed) return "a whole number, 0 or more";
    options.seed = *seed;
  } else if (flag == "--seconds") {
    std::optional<double> seconds = NumberParser::real(value);
    if (!seconds || *seconds < 0.0) return "seconds, 0 or more";
    options.seconds = seconds;
  } else if (flag == "--dt") {
    std::optional<double> dt = NumberParser::real(value);
    if (!dt || *dt < kShortestStep || *dt > Engine::kLongestFrame) {
      // The lower bound is written out in the text and has to be changed together with
      // `kShortestStep`; the upper one follows the engine's constant.
      return "seconds, from 0.0001 to " + std::to_string(static_cast<int>(Engine::kLongestFrame));
    }
    options.dt = *dt;
  } else if (flag == "--open-world-seconds") {
    std::optional<double> seconds = NumberParser::real(value);
    if (!seconds || *seconds < 0.0) return "seconds, 0 or more";
    autoplayAsked().openWorldSeconds = *seconds;
  } else if (flag == "--level-seconds") {
    std::optional<double> seconds = NumberParser::real(value);
    // Zero is refused here but allowed for `--open-world-seconds`: a level given no time would end
    // before its first frame and still count as driven.
    if (!seconds || *seconds <= 0.0) return "seconds, more than 0";
    autoplayAsked().levelSeconds = *seconds;
  } else if (flag == "--coins") {
    std::optional<int> coins = count(value);
    if (!coins) return "a whole number, 0 or more";
    autoplayAsked().coins = *coins;
  } else if (flag == "--rounds") {
    std::optional<int> rounds = count(value);
    if (!rounds || *rounds < 1) return "a whole number, 1 or more";
    autoplayAsked().rounds = *rounds;
  } else if (flag == "--mode") {
    std::optional<int> mode = count(value);
    if (!mode || *mode >= kModes) return "a game mode from 0 to " + std::to_string(kModes - 1);
    options.mode = mode;
  } else {
    // Only `--level` and `--bus` are left by now. Neither has an upper bound here, since the mode
    // that limits the level may come later on the line; `checkAutoplay` compares the two, and only
    // for an autoplay run.
    std::optional<int> n = count(value);
    if (!n) return "a whole number, 0 or more";
    (flag == "--level" ? options.level : options.bus) = n;
  }
  return {};
}

// Keeps the autopilot's settings apart from `options.autoplay`, so that `--coins 100` alone does
// not switch autoplay on. `checkAutoplay` joins the two, or refuses the settings if `--autoplay`
// never came.
AutoplayOptions& CommandLine::autoplayAsked() {
  if (!autoplayTuned_) autoplayTuned_.emplace();
  return *autoplayTuned_;
}

// The autopilot's own flags need --autoplay, which plays a level of a mode, or all of them.
bool CommandLine::checkAutoplay(std::string& error) {
  if (autoplayTuned_ && !options.autoplay) {
    error =
        "--open-world-seconds, --coins, --rounds, --level-seconds, --in-window and --record need "
        "--autoplay";
    return false;
  }
  if (options.replay && (options.autoplay || options.script)) {
    error = "--replay plays the recorded run: not with --autoplay or --script";
    return false;
  }
  // `--watch` needs the window, which the flags refused here would do without or use for another
  // run.
  if (options.watch && (options.autoplay || options.replay || given_.contains("--headless"))) {
    error =
        "--watch plays the recorded run in the window: not with --headless, --autoplay or "
        "--replay";
    return false;
  }
  // A replay runs headless whether or not that was typed. With no autoplay asked for, the checks
  // further down do not concern it.
  if (options.replay) headless = true;
  if (!options.autoplay) return true;
  if (autoplayTuned_) {
    // The tuned settings replace the whole of `options.autoplay`, so `all` is copied over first.
    // Without this line `--autoplay all --coins 100` would lose its `all` and be refused for want
    // of a mode.
    autoplayTuned_->all = options.autoplay->all;
    options.autoplay = autoplayTuned_;
  }
  if (!options.autoplay->all && !options.mode) {
    error = "--autoplay needs --mode M (with --level L), or 'all'";
    return false;
  }
  // The open world has no levels: its --level is never read.
  int levels = options.autoplay->all ? 0 : LevelCatalog::kModeLevels[*options.mode];
  // In a mode with 10 levels, 0 to 9 pass and 10 is refused. A level left out counts as 0, which
  // is always below a positive `levels`, so the message can read `options.level` without a check.
  // With `all`, `levels` is 0 and a given level is not looked at.
  if (levels > 0 && options.level.value_or(0) >= levels) {
    error = "--autoplay --mode " + std::to_string(*options.mode) + " has levels 0 to " +
            std::to_string(levels - 1) + ": there is no level " + std::to_string(*options.level);
    return false;
  }
  if (options.script) {
    error = "--autoplay plays without a script";
    return false;
  }
  if (options.autoplay->inWindow && given_.contains("--headless")) {
    error = "--in-window plays in the window: it cannot be --headless too";
    return false;
  }
  // The headless runner saves each level it plays to this one path, so with `all` every run would
  // overwrite the one before.
  if (options.autoplay->record && (options.autoplay->all || options.autoplay->inWindow)) {
    error = "--record records one level's headless run: not with 'all' or --in-window";
    return false;
  }
  // Autoplay is headless unless `--in-window` was given, even when `--headless` was not typed.
  headless = !options.autoplay->inWindow;
  // Runs go onto the shelf only when a data folder was named on the command line. Otherwise
  // `shelf` stays empty and `AutoplayRunner::keep` writes no more than the `--record` file.
  if (given_.contains("--data-dir")) options.autoplay->shelf = options.dataDir;
  return true;
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720. Both sides are checked before either
// is stored: "1280x200" fails on its height, below 320, and leaves the window's size as it was.
bool CommandLine::takeWindowSize(const std::string& value) {
  std::size_t x = value.find('x');
  if (x == std::string::npos) return false;
  std::optional<std::int32_t> w = NumberParser::int32(value.substr(0, x));
  std::optional<std::int32_t> h = NumberParser::int32(value.substr(x + 1));
  auto fits = [](std::optional<std::int32_t> n) {
    return n && *n >= kSmallestWindow && *n <= kLargestWindow;
  };
  if (!fits(w) || !fits(h)) return false;
  window.width = *w;
  window.height = *h;
  return true;
}

// Plain text that nothing checks against the parser. A new flag, or a changed default such as the
// 60 frames a second or the 5000 coins, has to be written here by hand as well.
std::string CommandLine::usage() {
  return "usage: farebox [--headless | --windowed WIDTHxHEIGHT | --fullscreen] [--data-dir DIR]\n"
         "               [--no-vsync] [--fps-cap N]\n"
         "               [--scene NAME] [--mode M] [--level L] [--bus B] [--seconds S] [--dt DT]\n"
         "               [--seed N] [--offline] [--script FILE]\n"
         "               [--memory available=MB,heapmax=MB,heapused=MB] [--ads PROFILE]\n"
         "               [--content DIR]\n"
         "               [--autoplay [all] [--open-world-seconds S] [--coins N] [--rounds N]\n"
         "                [--level-seconds S] [--in-window] [--record FILE]]\n"
         "               [--replay FILE] [--watch FILE]\n"
         "  --headless      run without a window, on a fixed step of game time\n"
         "  --windowed WIDTHxHEIGHT\n"
         "                  the window's size (default: 1280x720); F11 toggles full screen,\n"
         "                  F12 saves a screenshot to the data folder\n"
         "  --fullscreen    open the window full screen\n"
         "  --no-vsync      swap without waiting for the display's refresh\n"
         "  --fps-cap N     at most N frames a second (default: 60; 0 for no cap)\n"
         "  --data-dir DIR  where the save lives (default: $XDG_DATA_HOME/farebox,\n"
         "                  else ~/.local/share/farebox)\n"
         "  --scene NAME    the first scene (default: Splash, or the mode's driving scene)\n"
         "  --mode M        pick game mode M before the first scene, as the menu would\n"
         "  --level L       pick level L (0-based) of that mode\n"
         "  --bus B         pick bus B of the garage\n"
         "  --seconds S     run S seconds of game time (default: until the script quits, or 10)\n"
         "  --dt DT         seconds of game time per headless frame, at most 1 (default: 1/60)\n"
         "  --seed N        seed of the game's random numbers (default: 1)\n"
         "  --offline       start without internet\n"
         "  --script FILE   lines of '<seconds> <verb> <args>' to play\n"
         "                  (the verbs are in src/app/README.md; '2 drive 1 0 0' holds full\n"
         "                  throttle from 2 s, '9 drive 0 0 1' brakes fully from 9 s)\n"
         "  --memory available=MB,heapmax=MB,heapused=MB\n"
         "                  memory figures (MiB) the game reads in place of this machine's\n"
         "  --ads PROFILE   the simulated ad network: fill, nofill, flaky or off\n"
         "                  (default: the one in data/ads.json)\n"
         "  --content DIR   read the level files (levels/<Scene>.json or <Scene>.json) and\n"
         "                  buses.json from DIR where it holds them, else the shipped ones\n"
         "  --autoplay [all] the autopilot plays --mode M --level L (headless, on a fresh save\n"
         "                  in memory), or with 'all' every level of every mode then the open\n"
         "                  world; prints a 'result' line each (see src/app/README.md)\n"
         "  --open-world-seconds S  game seconds the autopilot drives the open world (600)\n"
         "  --coins N       the coins each autoplayed level starts with (5000)\n"
         "  --rounds N      'all' plays its whole sweep N times in the one process (1)\n"
         "  --level-seconds S  each level is driven for at most S game seconds, then counts\n"
         "                  as neither won nor lost (default: played to its end)\n"
         "  --in-window     the autopilot plays in the game's window (at --windowed's size),\n"
         "                  every level in the one game, printing each level's load time and\n"
         "                  the memory it left\n"
         "  --record FILE   the autopilot's run of the one level, headless, written as a replay\n"
         "  --replay FILE   play a recorded run again, headless, and print its 'result' line\n"
         "  --watch FILE    watch a recorded run in the window: Space pauses, 1-4 pick the\n"
         "                  speed (0.5x, 1x, 2x, 4x), Left and Right seek 10 s, C changes the\n"
         "                  camera (chase, orbit: A and D or the mouse turn it, trackside),\n"
         "                  Esc exits\n";
}

}  // namespace fb

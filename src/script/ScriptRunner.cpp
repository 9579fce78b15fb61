/*
 * Carries out script lines against the running engine as their times come. runDue() takes commands
 * in order from next_, and run() sends each to an engine service, to a method here or, for window
 * verbs, to window_, which is null in a headless run. Names are looked up as the line runs. A
 * problem that goes through fail() is logged, and its false travels back to runDue(), which sets
 * failed_ and runs no more lines. A quit also ends the lines, through quit_, but counts as
 * success.
 */
#include "script/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "device/MemoryAdvisor.h"
#include "engine/Engine.h"
#include "engine/Published.h"
#include "frontend/MainMenuManager.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/ContactQueue.h"
#include "play/GameManager.h"
#include "progress/ApplicationController.h"
#include "script/Dump.h"
#include "script/PlayerClick.h"
#include "script/SceneList.h"
#include "script/ScriptWindow.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/java/JavaBridge.h"
#include "sound/AudioBackend.h"
#include "sound/SilentAudioBackend.h"
#include "store/PrefStore.h"
#include "traffic/TrafficSystem.h"
#include "ui/Button.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {

namespace {
// Dump lines are left out of the log's echo, so a new dump verb must be added here as well as to
// the switch in run().
bool isDump(Verb verb) {
  return verb == Verb::DumpPrefs || verb == Verb::DumpBus || verb == Verb::DumpStatus ||
         verb == Verb::DumpTraffic || verb == Verb::DumpObject || verb == Verb::DumpSounds ||
         verb == Verb::DumpPanels || verb == Verb::DumpQuality || verb == Verb::DumpBridge ||
         verb == Verb::DumpAds || verb == Verb::DumpFps || verb == Verb::DumpFrames ||
         verb == Verb::DumpAllocations || verb == Verb::DumpUi || verb == Verb::DumpDrive;
}

// Returns the object's first trigger collider whether or not it is active; contact() decides what
// an inactive one means. Colliders that are not triggers are passed over.
Collider* triggerVolume(const GameObject& o) {
  for (const auto& c : o.components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (collider && collider->isTrigger) return collider;
  }
  return nullptr;
}
}  // namespace

// Runs every line that is due, so several can run in one call. False means that a line has failed,
// now or in an earlier call, as failed_ is not cleared here. After a quit the result is still
// true.
bool ScriptRunner::runDue(double time) {
  const auto& commands = script_.commands();
  while (!failed_ && !quit_ && next_ < commands.size() && reached(time, commands[next_].time)) {
    // next_ moves on before the line runs, so no line is run twice, not even one that fails.
    failed_ = !run(commands[next_++]);
  }
  return !failed_;
}

bool ScriptRunner::run(const ScriptCommand& c) {
  if (!isDump(c.verb)) echo(c.text);  // so a reader of the log sees what the dumps follow
  switch (c.verb) {
    case Verb::Click:
      return click(c);
    case Verb::Call:
      return call(c);
    case Verb::Enter:
    case Verb::Hit:
      return contact(c);
    case Verb::SetPref:
      setPref(c);
      return true;
    case Verb::DeletePref:
      engine_.service<PrefStore>().deleteKey(c.name);
      return true;
    case Verb::Load:
      return load(c);
    case Verb::Online:
    case Verb::Offline:
      engine_.device().setInternetReachable(c.verb == Verb::Online);
      return true;
    case Verb::Quit:
      quit_ = true;
      return true;
    case Verb::AdClose:
      adClose();
      return true;
    case Verb::Screenshot:
    case Verb::KeyDown:
    case Verb::KeyUp:
    case Verb::MouseDown:
    case Verb::MouseUp:
    case Verb::MouseMove:
    case Verb::Pick:
    case Verb::Locate:
    case Verb::Resize:
    case Verb::DumpFps:
    case Verb::DumpFrames:
    case Verb::DumpAllocations:
    case Verb::DumpUi:
    case Verb::DumpDrive:
      return windowed(c);
    case Verb::Drive:
      // The input is set without looking for a bus, so this line does not fail when there is none.
      VehicleInput::set(c.drive);
      return true;
    case Verb::DumpPrefs:
    case Verb::DumpBus:
    case Verb::DumpStatus:
    case Verb::DumpTraffic:
    case Verb::DumpObject:
    case Verb::DumpSounds:
    case Verb::DumpPanels:
    case Verb::DumpQuality:
    case Verb::DumpBridge:
    case Verb::DumpAds:
      return dump(c);
  }
  // Every Verb has a case above. Leaving out a default lets the compiler warn when a new verb is
  // not handled.
  return false;
}

// Window dumps such as fps do not come here; run() sends them to windowed(). A dump whose subject
// does not exist, such as the ads without an AdManager, fails the line and so ends the script,
// while a list with no entries just prints nothing.
bool ScriptRunner::dump(const ScriptCommand& c) {
  Log& log = engine_.log();
  if (c.verb == Verb::DumpPrefs) {
    for (const std::string& line : Dump::prefs(engine_.service<PrefStore>())) log.info(line);
  } else if (c.verb == Verb::DumpStatus) {
    log.info(Dump::status(GameManager::gameStatus()));
  } else if (c.verb == Verb::DumpTraffic) {
    log.info(Dump::traffic(TrafficSystem::vehicleCount()));
  } else if (c.verb == Verb::DumpSounds) {
    sounds();
  } else if (c.verb == Verb::DumpQuality) {
    return quality(c);
  } else if (c.verb == Verb::DumpBridge) {
    for (const JavaCallRecord::Call& call : engine_.service<JavaBridge>().makerCalls().calls()) {
      log.info(Dump::bridge(call));
    }
  } else if (c.verb == Verb::DumpAds) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return fail(c, "there is no ad service to dump the slots of");
    for (const std::string& line : Dump::ads(*ads)) log.info(line);
  } else if (c.verb == Verb::DumpPanels) {
    MainMenuManager* menu = MainMenuManager::instance();
    if (!menu) return fail(c, "there is no main menu to dump the panels of");
    for (const std::string& line : Dump::panels(menu->CanvasList, menu->_canvas)) log.info(line);
  } else if (c.verb == Verb::DumpBus) {
    GameObject* b = bus(c);
    // bus() has already logged the reason, so only the false is passed on; the object branch below
    // does the same.
    if (!b) return false;
    // The index printed is the selected inventory item, read apart from the bus object itself.
    log.info(Dump::bus(ApplicationController::SelectedInventoryItem(), *b));
  } else {
    GameObject* o = object(c);
    if (!o) return false;
    log.info(Dump::object(*o));
  }
  return true;
}

bool ScriptRunner::click(const ScriptCommand& c) {
  GameObject* o = object(c);
  if (!o) return false;
  // A missing button is an error in the script and ends it. A button that is there but does not
  // react is a result of the game's state, so it is only noted in the log and the script goes on.
  if (!o->getComponent<Button>()) return fail(c, "'" + c.name + "' has no button to click");
  if (std::string why = PlayerClick::click(*o); !why.empty()) {
    echo("the button " + c.name + " did not react: " + why);
  } else if (window_) {
    // The window hears only of clicks that the button reacted to.
    window_->clicked(*o);
  }
  return true;
}

// Headless, a window verb has nothing to act on: the line says so and the script goes on, so one
// script serves both kinds of run.
bool ScriptRunner::windowed(const ScriptCommand& c) {
  Log& log = engine_.log();
  if (!window_) {
    log.info("no window: '" + c.text + "' does nothing headless");
    return true;
  }
  if (c.verb == Verb::Screenshot) {
    window_->screenshot(c.name);
  } else if (c.verb == Verb::KeyDown || c.verb == Verb::KeyUp) {
    // The reader takes any word as a key, so an unknown name first shows up here, and only when
    // there is a window.
    if (!window_->key(c.name, c.verb == Verb::KeyDown))
      return fail(c, "no key named '" + c.name + "'");
  } else if (c.verb == Verb::MouseDown || c.verb == Verb::MouseUp || c.verb == Verb::MouseMove) {
    window_->mouse(c.verb == Verb::MouseDown ? ScriptWindow::Mouse::Down
                   : c.verb == Verb::MouseUp ? ScriptWindow::Mouse::Up
                                             : ScriptWindow::Mouse::Move,
                   c.x, c.y);
  } else if (c.verb == Verb::Pick) {
    // Only the logged place is rounded; the lookup gets the exact one. A pick at 10.6 20.2 is
    // logged as 11,20.
    log.info("pick " + std::to_string(std::lround(c.x)) + "," + std::to_string(std::lround(c.y)) +
             " " + window_->pick(c.x, c.y));
  } else if (c.verb == Verb::Resize) {
    window_->resize(static_cast<int>(c.x), static_cast<int>(c.y));
  } else if (c.verb == Verb::Locate) {
    log.info("locate " + c.name + " " + window_->locate(c.name));
  } else if (c.verb == Verb::DumpFps) {
    log.info("fps " + Dump::number(window_->fps()));
  } else if (c.verb == Verb::DumpFrames) {
    log.info(window_->frames());
  } else if (c.verb == Verb::DumpAllocations) {
    log.info(window_->allocations());
  } else if (c.verb == Verb::DumpUi) {
    for (const std::string& line : window_->drawn()) log.info(line);
  } else {
    log.info(window_->drive());
  }
  return true;
}

// The state as the monitor last found it: a dump never runs a calculation of its own.
bool ScriptRunner::quality(const ScriptCommand& c) {
  auto* monitor = published<Korvane::Quality::MemoryAdvisor>().get();
  if (!monitor) return fail(c, "there is no memory monitor to dump the quality of");
  engine_.log().info(Dump::quality(engine_.device().qualityLevel(), monitor->GetMemoryState()));
  return true;
}

// The viewer's close reaches the SDK, which answers on its thread: the game hears of it a frame
// or two later, like any close.
void ScriptRunner::adClose() {
  AdManager* ads = AdManager::Instance();
  // This only adds a note to the log; the close request goes to the SDK either way.
  if (!ads || !ads->showingFullScreen()) echo("the viewer closed nothing: no ad is showing");
  engine_.service<AdsSdk>().closeFullScreenAd();
}

// The sound id a pool played each sound as, else its clip's name.
void ScriptRunner::sounds() {
  Log& log = engine_.log();
  // Only the silent back end keeps records. With another one the dump logs an error but does not
  // fail the line, so the script goes on.
  const auto* silent = dynamic_cast<const SilentAudioBackend*>(&engine_.service<AudioBackend>());
  if (!silent) {
    log.error("dump sounds: this audio back end keeps no record of what it played");
    return;
  }
  // Starts at the first record not yet dumped, or at the oldest one kept if that is later. With
  // soundsSeen_ 10, oldestKept() 25 and recorded() 30, it reports 15 records as not kept and goes
  // through 25 to 29.
  const std::uint64_t from = std::max(soundsSeen_, silent->oldestKept());
  if (from > soundsSeen_) {
    log.info("dump sounds: " + std::to_string(from - soundsSeen_) +
             " older audio records were not kept");
  }
  for (std::uint64_t serial = from; serial < silent->recorded(); ++serial) {
    const SilentAudioBackend::Record& r = silent->at(serial);
    // Serial numbers count every kind of record, so the number reported as not kept can include
    // some that were not plays.
    if (r.kind != SilentAudioBackend::Record::Kind::Play) continue;
    log.info(Dump::sound(r.cue.view().empty() ? r.clip.view() : r.cue.view(), r.time));
  }
  // Moves past all records, printed or not, so the next dump shows only what was played after this
  // one.
  soundsSeen_ = silent->recorded();
}

// Every step is looked up again as the line runs, since the reader lets through classes and
// operations it does not know. The argument is checked before an object is sought, so a wrong
// argument is reported even when no object has the class.
bool ScriptRunner::call(const ScriptCommand& c) {
  const ClassInfo* info = engine_.classes().find(c.name);
  if (!info) return fail(c, "unknown class '" + c.name + "'");
  const Operation* op = info->find(c.operation);
  if (!op) return fail(c, "class " + c.name + " has no operation '" + c.operation + "'");
  std::string error;
  std::optional<OpCall> call = op->with(c.argument, error);
  if (!call) return fail(c, error);
  Component* target = engine_.world().findByClass(*info);
  if (!target) return fail(c, "no active object has a " + c.name);
  call->run(*target);
  return true;
}

// The contact is raised now and delivered in the next frame's physics step, as physics would.
bool ScriptRunner::contact(const ScriptCommand& c) {
  GameObject* b = bus(c);
  // Without a bus the object is not looked up, so one failed line logs one problem and not two.
  GameObject* o = b ? object(c) : nullptr;
  if (!o) return false;
  if (c.verb == Verb::Hit) {
    // No real impact took place, so the object's own position is given as the place of the
    // collision.
    engine_.service<ContactQueue>().raiseCollision(
        *b, Collision{Ref<GameObject>(o), {o->transform().position()}});
    return true;
  }
  // Needed for `enter` only: `hit` has returned by now and works on an object without a trigger
  // collider.
  Collider* volume = triggerVolume(*o);
  if (!volume) return fail(c, "'" + c.name + "' is not a trigger volume");
  if (volume->isActiveAndEnabled()) {
    engine_.service<ContactQueue>().raiseTrigger(*b, *volume);
  } else {
    // A script may reach a place out of turn, which a player driving could not.
    echo("the volume " + c.name + " is not active: entering it all the same");
    engine_.service<ContactQueue>().forceTrigger(*b, *volume);
  }
  return true;
}

void ScriptRunner::setPref(const ScriptCommand& c) {
  PrefStore& prefs = engine_.service<PrefStore>();
  // The variant holds one type at a time, so at most one of these three lines writes.
  if (const auto* i = std::get_if<std::int32_t>(&c.value)) prefs.setInt(c.name, *i);
  if (const auto* f = std::get_if<float>(&c.value)) prefs.setFloat(c.name, *f);
  if (const auto* s = std::get_if<std::string>(&c.value)) prefs.setString(c.name, *s);
}

// Before the first scene is built, a load picks the scene the run starts in; later it asks for
// a load at the end of the next frame, as the game's own loads do.
bool ScriptRunner::load(const ScriptCommand& c) {
  SceneManager& scenes = engine_.scenes();
  // The reader does not check scene names, so a wrong one is found here, and the message lists the
  // valid ones.
  if (scenes.indexOf(c.name) < 0) return fail(c, SceneList::unknown(scenes, c.name));
  if (scenes.activeScene().empty()) {
    // Only the name is noted, so of several loads before the first scene the last one counts.
    firstScene_ = c.name;
  } else {
    scenes.load(c.name);
  }
  return true;
}

// Null means the problem is already logged, so callers return false without calling fail() again.
// bus() follows the same rule.
GameObject* ScriptRunner::object(const ScriptCommand& c) {
  GameObject* o = engine_.world().find(c.name);
  if (!o) fail(c, "no object named '" + c.name + "'");
  return o;
}

GameObject* ScriptRunner::bus(const ScriptCommand& c) {
  VehicleController* controller = VehicleController::current();
  const std::string& scene = engine_.scenes().activeScene();
  // An empty scene name means that no scene has been built, so the message ends in "yet";
  // otherwise it names the scene that has no bus.
  if (!controller) fail(c, "there is no player's bus" + (scene.empty() ? " yet" : " in " + scene));
  return controller ? &controller->gameObject() : nullptr;
}

// Always returns false, so a caller can log and give up in one statement. The text has the same
// SOURCE:LINE: form as the errors found while the script is read.
bool ScriptRunner::fail(const ScriptCommand& c, const std::string& problem) {
  engine_.log().error(script_.source() + ":" + std::to_string(c.line) + ": " + problem);
  return false;
}

void ScriptRunner::echo(const std::string& what) {
  // The stamp is the engine's unscaled clock at this moment, not the time written on the script
  // line, so the two can differ.
  engine_.log().info("t=" + Dump::number(engine_.clock().unscaledTime()) + " " + what);
}

}  // namespace fb

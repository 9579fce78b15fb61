#pragma once

#include <string>

#include "engine/ClassInfo.h"
#include "store/PrefStore.h"
#include "vehicle/DriveInput.h"

namespace fb {

/// What a script line asks for.
enum class Verb {
  Click,
  Call,
  Enter,
  Hit,
  SetPref,
  DeletePref,
  Online,
  Offline,
  DumpPrefs,
  DumpBus,
  DumpStatus,
  DumpTraffic,
  DumpObject,
  DumpSounds,
  DumpPanels,
  DumpQuality,
  DumpBridge,
  DumpAds,
  DumpFps,
  DumpFrames,
  DumpAllocations,
  DumpUi,
  DumpDrive,
  AdClose,
  Screenshot,
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  Pick,
  Locate,
  Resize,
  Drive,
  Load,
  Quit,
};

/// One checked script line. Names are kept as written: they are looked up when the line runs,
/// since the objects they name may not exist before then.
struct ScriptCommand {
  double time = 0.0;
  int line = 0;
  /// The line's words from the verb on, for the run's log.
  std::string text;
  Verb verb = Verb::Quit;
  /// The object name (click, enter, hit, dump), the pref key, the class name (call), the
  /// scene name (load), the file (screenshot) or the key (key-down, key-up).
  std::string name;
  std::string operation;
  OpArg argument;
  PrefStore::Value value;
  /// The controls a `drive` line holds.
  DriveInput drive;
  /// Where a mouse line puts the pointer (or a pick line looks), in window pixels; a resize
  /// line's width and height.
  float x = 0.0f;
  float y = 0.0f;
};

}  // namespace fb

/*
 * Moves display settings between the preference store, the window options and readable text.
 * `load` passes each field through `storedInt`, which checks type and range, and `save` writes the
 * same keys as whole numbers, so what it writes has the type `load` expects. Switches are kept as
 * 0 or 1.
 */
#include "window/DisplaySettings.h"

#include "engine/Log.h"
#include "store/PrefStore.h"
#include "window/WindowOptions.h"

namespace fb {

namespace {
// The stored whole number at `key` within [low, high], else `fallback` (a log line when a
// value was there but not such a number).
int storedInt(const PrefStore& store, const char* key, int low, int high, int fallback, Log& log) {
  std::optional<PrefStore::Type> type = store.typeOf(key);
  // A missing key is normal, for instance before the first save, so it falls back without a log
  // line.
  if (!type) return fallback;
  // The type is checked before `getInt`, so a value of another type is reported instead of being
  // read as a number.
  if (*type != PrefStore::Type::Int) {
    log.error(std::string("display: the stored ") + key + " is not a whole number: using " +
              std::to_string(fallback));
    return fallback;
  }
  int value = store.getInt(key, fallback);
  // Both limits are themselves allowed.
  if (value < low || value > high) {
    log.error(std::string("display: the stored ") + key + " " + std::to_string(value) +
              " is outside " + std::to_string(low) + " to " + std::to_string(high) + ": using " +
              std::to_string(fallback));
    return fallback;
  }
  return value;
}
}  // namespace

DisplaySettings DisplaySettings::of(const WindowOptions& options) {
  return {{options.width, options.height}, options.fullscreen, options.vsync, options.frameCap};
}

// Fields fall back one by one, width and height included. With a stored 100 x 900 and a fallback
// of 1280 x 720, the width is below 640 and is replaced, giving 1280 x 900.
DisplaySettings DisplaySettings::load(const PrefStore& store, const DisplaySettings& fallback,
                                      Log& log) {
  DisplaySettings s = fallback;
  s.size.x = storedInt(store, kWidthKey, kSmallest.x, kLargest.x, fallback.size.x, log);
  s.size.y = storedInt(store, kHeightKey, kSmallest.y, kLargest.y, fallback.size.y, log);
  s.fullscreen = storedInt(store, kFullscreenKey, 0, 1, fallback.fullscreen ? 1 : 0, log) == 1;
  s.vsync = storedInt(store, kVsyncKey, 0, 1, fallback.vsync ? 1 : 0, log) == 1;
  s.frameCap = storedInt(store, kFrameCapKey, 0, kMostFrames, fallback.frameCap, log);
  return s;
}

void DisplaySettings::save(PrefStore& store) const {
  store.setInt(kWidthKey, size.x);
  store.setInt(kHeightKey, size.y);
  store.setInt(kFullscreenKey, fullscreen ? 1 : 0);
  store.setInt(kVsyncKey, vsync ? 1 : 0);
  store.setInt(kFrameCapKey, frameCap);
}

void DisplaySettings::applyTo(WindowOptions& options) const {
  options.width = size.x;
  options.height = size.y;
  options.fullscreen = fullscreen;
  options.vsync = vsync;
  options.frameCap = frameCap;
}

std::string DisplaySettings::sizeText(glm::ivec2 size) {
  return std::to_string(size.x) + " x " + std::to_string(size.y);
}

// Zero stands for no limit, so it is worded instead of printed as a number.
std::string DisplaySettings::frameCapText(int cap) {
  return cap == 0 ? "No cap" : std::to_string(cap);
}

}  // namespace fb

/*
 * Keeps the list of enabled markers in the current engine's statics, so it belongs to that engine
 * and not to the process. Enabling appends a marker and disabling removes it.
 */
#include "sdk/nav/NavigationMarker.h"

#include <algorithm>

#include "engine/Engine.h"

namespace fb {

namespace {
struct ShownMarkers {
  std::vector<Ref<NavigationMarker>> markers;
};
std::vector<Ref<NavigationMarker>>& markers() {
  return Engine::current().statics().get<ShownMarkers>().markers;
}
}  // namespace

std::vector<NavigationMarker*> NavigationMarker::shown() {
  std::vector<NavigationMarker*> live;
  for (const Ref<NavigationMarker>& m : markers()) {
    // A reference that no longer resolves is left out, so callers get no null pointers.
    if (NavigationMarker* marker = m.get()) live.push_back(marker);
  }
  return live;
}

void NavigationMarker::onEnable() {
  markers().emplace_back(this);
}

void NavigationMarker::onDisable() {
  std::erase_if(markers(), [this](const Ref<NavigationMarker>& m) { return m.get() == this; });
}

}  // namespace fb

/*
 * Names a scene object by joining the names from its root down with slashes, and walks such a path
 * back down from the world's roots to find it.
 */
#include "replay/ClickPath.h"

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace fb {

namespace {
GameObject* findAmong(const std::vector<GameObject*>& objects, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  GameObject* inactive = nullptr;
  for (GameObject* o : objects) {
    // Siblings may share a name, so a branch that fails does not end the search: "A/B" is found
    // under a second "A" when the first has no "B".
    if (o->name() != name) continue;
    GameObject* found =
        slash == std::string_view::npos ? o : findAmong(o->children(), path.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
    if (found && !inactive) inactive = found;
  }
  return inactive;
}
}  // namespace

std::string ClickPath::of(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

GameObject* ClickPath::find(const World& world, const std::string& path) {
  return findAmong(world.roots(), path);
}

}  // namespace fb

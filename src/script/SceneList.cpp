/*
 * Builds the message from the scene manager's names in index order, with commas only between them.
 */
#include "script/SceneList.h"

#include "engine/SceneManager.h"

namespace fb {

std::string SceneList::unknown(const SceneManager& scenes, const std::string& name) {
  std::string text = "unknown scene '" + name + "'; the scenes are ";
  for (int i = 0; i < scenes.count(); ++i) text += (i ? ", " : "") + scenes.nameAt(i);
  return text;
}

}  // namespace fb

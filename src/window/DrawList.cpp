#include "window/DrawList.h"

namespace fb {

void DrawList::clear() {
  for (auto& list : solid) list.clear();
  for (auto& list : seeThrough) list.clear();
}

void DrawList::add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
  auto& lists = color.a < 1.0f ? seeThrough : solid;
  lists[static_cast<std::size_t>(mesh)].push_back(DrawInstance{model, color});
}

std::size_t DrawList::size() const {
  std::size_t n = 0;
  for (const auto& list : solid) n += list.size();
  for (const auto& list : seeThrough) n += list.size();
  return n;
}

}  // namespace fb

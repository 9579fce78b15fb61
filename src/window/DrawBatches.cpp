/*
 * Collects the copies to draw by part and sorts them by distance from the eye. `add` fills the
 * lists, `order` sorts each list and then the parts themselves into solid and see-through, and
 * `clear` empties everything for the next round. `used_` names the parts that have copies, which
 * spares the other steps a walk over every slot.
 */
#include "window/DrawBatches.h"

#include <algorithm>

#include "window/DrawParts.h"

namespace fb {

namespace {
// The squared distance sorts the same way and saves a root. Column 3 of the model matrix is the
// copy's position.
float distance2(const DrawInstance& copy, const glm::vec3& eye) {
  glm::vec3 away = glm::vec3(copy.model[3]) - eye;
  return glm::dot(away, away);
}
}  // namespace

// Clearing the lists keeps their memory, so refilling them rarely allocates.
void DrawBatches::clear() {
  for (int part : used_) {
    copies_[static_cast<std::size_t>(part)].clear();
    mirrored_[static_cast<std::size_t>(part)] = 0;
  }
  used_.clear();
  solid_.clear();
  seeThrough_.clear();
}

void DrawBatches::add(int part, const DrawInstance& copy) {
  auto at = static_cast<std::size_t>(part);
  // The three arrays share the part index and must grow together.
  if (at >= copies_.size()) {
    copies_.resize(at + 1);
    key_.resize(at + 1);
    mirrored_.resize(at + 1, 0);
  }
  // Tested before the push, so a part enters `used_` once, with its first copy.
  if (copies_[at].empty()) used_.push_back(part);
  copies_[at].push_back(copy);
}

const std::vector<DrawInstance>& DrawBatches::of(int part) const {
  static const std::vector<DrawInstance> kNone;
  auto at = static_cast<std::size_t>(part);
  return at < copies_.size() ? copies_[at] : kNone;
}

std::size_t DrawBatches::copies() const {
  std::size_t n = 0;
  for (int part : used_) n += of(part).size();
  return n;
}

void DrawBatches::order(const glm::vec3& eye, const DrawParts& parts) {
  solid_.clear();
  seeThrough_.clear();
  for (int part : used_) {
    auto& list = copies_[static_cast<std::size_t>(part)];
    const bool blend = parts[part].blend;
    // Blended copies go far to near so nearer ones mix over those behind; solid ones go near to
    // far, letting the depth test reject hidden pixels.
    std::sort(list.begin(), list.end(), [&](const DrawInstance& a, const DrawInstance& b) {
      return blend ? distance2(a, eye) > distance2(b, eye) : distance2(a, eye) < distance2(b, eye);
    });
    // After the sort the front is the farthest copy of a blended part and the nearest of a solid
    // one. `used_` lists only parts with copies, so the front exists.
    key_[static_cast<std::size_t>(part)] = distance2(list.front(), eye);
    (blend ? seeThrough_ : solid_).push_back(part);
  }
  auto key = [this](int part) { return key_[static_cast<std::size_t>(part)]; };
  std::sort(solid_.begin(), solid_.end(), [&](int a, int b) { return key(a) < key(b); });
  std::sort(seeThrough_.begin(), seeThrough_.end(), [&](int a, int b) { return key(a) > key(b); });
}

}  // namespace fb

#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "window/DrawList.h"

namespace fb {

class DrawParts;

/// A frame's copies of each part, one instanced draw a part: 200 trees of one model are one draw
/// of each of its parts. `order` sorts them as a software rasteriser draws them cheapest: solid
/// parts by their nearest copy, nearest first, each part's copies nearest first (the depth test
/// then skips what they hide); see-through ones after, by their farthest copy, farthest first,
/// each part's copies farthest first (so they blend as they stand). Kept from frame to frame so
/// a steady frame allocates nothing.
class DrawBatches {
 public:
  void clear();
  void add(int part, const DrawInstance& copy);
  /// A copy of `part` is mirrored (a node scaled by a negative factor): its faces wind the
  /// other way on the screen, so the part is drawn with both sides this frame.
  void mirrored(int part) { mirrored_[static_cast<std::size_t>(part)] = 1; }
  bool isMirrored(int part) const {
    auto at = static_cast<std::size_t>(part);
    return at < mirrored_.size() && mirrored_[at] != 0;
  }
  /// The part's copies this frame (none for a part never added).
  const std::vector<DrawInstance>& of(int part) const;
  /// Parts with copies this frame, in the order they were first added.
  const std::vector<int>& used() const { return used_; }
  std::size_t copies() const;

  void order(const glm::vec3& eye, const DrawParts& parts);
  const std::vector<int>& solid() const { return solid_; }
  const std::vector<int>& seeThrough() const { return seeThrough_; }

 private:
  std::vector<std::vector<DrawInstance>> copies_;
  std::vector<float> key_;
  std::vector<char> mirrored_;  // each used part's distance for the order
  std::vector<int> used_;
  std::vector<int> solid_;
  std::vector<int> seeThrough_;
};

}  // namespace fb

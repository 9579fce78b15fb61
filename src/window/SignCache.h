#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "window/SignLayout.h"

namespace fb {

class SignText;

/// Each sign's quads (`SignLayout`), laid out the first time it is drawn and again only when
/// its text, letters' height or board change, so a steady frame lays nothing out and allocates
/// nothing. Kept by the sign; `sweep` drops those no frame asked for since the last sweep, so a
/// scene's signs go with it.
class SignCache {
 public:
  const std::vector<SignQuad>& quads(const SignText& sign, const SignFont& font);
  void sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;
    float letterHeight = 0.0f;
    glm::vec2 board{0.0f};
    std::vector<SignQuad> quads;
    bool asked = false;
  };
  std::unordered_map<const SignText*, Entry> entries_;
};

}  // namespace fb

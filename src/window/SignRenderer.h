#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "window/DrawList.h"
#include "window/GlProgram.h"
#include "window/SignCache.h"
#include "window/SignFont.h"

namespace fb {

class ViewCull;

/// Draws the frame's signs (`DrawList::signs`) in the UI font's letters, all in one instanced
/// call of quads after the scene's solids: depth-tested and writing depth, so a building hides a
/// sign and a see-through part before it blends over it; lit from within (no sun, no shade) and
/// fading into the horizon's haze as the scene does. Signs fade out over the last metres before
/// `kReach`, where their letters would be a pixel or two tall, and are left out past it. The
/// letters are drawn from the font's atlas as the UI's back end made it, which has no mipmaps: four
/// taps over each pixel's footprint keep small letters from shimmering. Needs the window's context
/// current.
class SignRenderer {
 public:
  static constexpr float kReach = 70.0f;

  SignRenderer();
  ~SignRenderer();
  SignRenderer(const SignRenderer&) = delete;
  SignRenderer& operator=(const SignRenderer&) = delete;

  /// The font the signs are written in, kept by the caller; none draws no sign.
  void useFont(const SignFont* font) { font_ = font; }

  /// Draws what `viewProjection` sees of the signs from `eye` up to `farthest` metres (and
  /// `kReach`), fogged into `horizon` at `fogDensity` a metre (exponential squared). Returns
  /// the draw calls made. Leaves blending off and depth writes on.
  int draw(const DrawList& list, const glm::mat4& viewProjection, const glm::vec3& eye,
           const glm::vec3& horizon, float fogDensity, float farthest);

 private:
  /// One quad of the frame, in the world's axes.
  struct Instance {
    glm::vec3 corner;
    glm::vec3 across;
    glm::vec3 down;
    glm::vec4 uv;
    glm::vec4 color;
  };
  /// The quads of the signs `view` sees, into `instances_`.
  void collect(const DrawList& list, const ViewCull& view);
  void add(const SignDraw& draw, const std::vector<SignQuad>& quads);
  void upload();

  const SignFont* font_ = nullptr;
  GlProgram program_;
  int viewProjection_, eye_, fog_, horizon_, fade_, atlas_;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  std::size_t capacity_ = 0;
  SignCache cache_;
  // Kept from frame to frame so a steady frame allocates nothing.
  std::vector<Instance> instances_;
};

}  // namespace fb

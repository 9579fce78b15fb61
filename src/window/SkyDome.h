#pragma once

namespace fb {

/// The sky's dome round the camera: a coarse ball of directions (its colour worked out at its
/// corners, the gradient from the horizon up being smooth) with the sun's disc a fan over it,
/// drawn at the far plane after the solids so only the pixels they left pay for it, and they
/// only for an interpolated colour. Needs the window's context current.
class SkyDome {
 public:
  SkyDome();
  ~SkyDome();
  SkyDome(const SkyDome&) = delete;
  SkyDome& operator=(const SkyDome&) = delete;

  void draw() const;

 private:
  unsigned vao_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  int indexCount_ = 0;
};

}  // namespace fb

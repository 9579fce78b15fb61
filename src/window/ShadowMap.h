#pragma once

namespace fb {

/// The sun's depth texture and the framebuffer that draws into it, compared when sampled with
/// the hardware's 2x2 filter (percentage-closer, the cheapest soft edge there is). Remade only
/// when its size changes (the graphics level), freed at 0.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// A map of `size` texels a side, none at 0.
  void resize(int size);
  int size() const { return size_; }
  /// Draws into the map from here on, cleared.
  void begin() const;
  unsigned texture() const { return texture_; }

 private:
  void release();

  int size_ = 0;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace fb

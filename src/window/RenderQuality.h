#pragma once

namespace fb {

/// What the engine's graphics level (the device's quality level: 0 Low, 1 Medium, 2 High; the
/// memory monitor's levels above 2 draw as High, below 0 as Low) costs the renderer.
struct RenderQuality {
  /// Texels on a side of the sun's shadow map; 0 draws no shadows.
  int shadowSize = 0;
  /// Metres past which nothing is drawn (the fog may end it sooner).
  float drawDistance = 0.0f;
  /// Metres from the camera the shadow map covers.
  float shadowDistance = 0.0f;
  /// A model's part whose radius is less than this many times its distance from the camera is
  /// left out: a pixel or two across on a 720-line screen (a software rasteriser shades its
  /// corners on one thread, however small it is).
  float detail = 0.0f;
  /// The share of the window's width and height the world is drawn at (the UI always at the
  /// whole): fewer pixels for a software rasteriser to shade, a little softer.
  float renderScale = 1.0f;

  static constexpr float kLowScale = 0.75f;

  static RenderQuality forLevel(int level);
};

}  // namespace fb

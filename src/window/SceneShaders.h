#pragma once

namespace fb {

/// The renderer's GLSL (3.30 core, the version line added by `GlProgram`). Cheap for a
/// software rasteriser: light is worked out at the corners (the game's faces are flat or
/// gently curved), and a pixel pays for its texture, its shadow lookup and its fog only.
struct SceneShaders {
  /// The street lamps' pools a pixel sums at most (`LAMPS` in the scene's program).
  static constexpr int kLamps = 6;
  /// Every mesh: vertex colour times material colour times the copy's tint (and the texture),
  /// lit by the sky's hemisphere and the sun (in the sun's shadow with SHADOWS defined), glowing
  /// by its emissive while lit, fading into the horizon with distance.
  static const char* const kSceneVertex;
  static const char* const kSceneFragment;
  /// The sky behind everything: a gradient from the horizon up to the sky colour, the sun disc.
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  /// Depth only, from the sun.
  static const char* const kShadowVertex;
  static const char* const kShadowFragment;
  /// Each copy's object id, for a pick.
  static const char* const kPickVertex;
  static const char* const kPickFragment;
};

}  // namespace fb

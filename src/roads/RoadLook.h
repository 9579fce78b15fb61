#pragma once

#include <glm/glm.hpp>

#include "roads/RoadStyle.h"
#include "roads/Surface.h"

namespace fb {

/// What one style puts on and beside its roads, and their sizes in metres.
struct RoadLook {
  Surface surface = Surface::Asphalt;
  glm::vec4 surfaceColour{0.21f, 0.21f, 0.23f, 1.0f};
  glm::vec4 white{0.94f, 0.94f, 0.91f, 1.0f};
  glm::vec4 yellow{0.95f, 0.77f, 0.16f, 1.0f};

  bool centreLines = true;  // solid yellow between the two directions
  bool laneLines = true;    // dashed white between lanes of one direction
  bool edgeLines = true;    // solid white along the road's edge
  bool stopLines = true;    // across a lane's end under a light
  bool crossings = false;   // zebra stripes where a road meets a junction
  bool kerbs = false;       // a raised kerb and a pavement beyond it
  bool banks = false;       // snow heaped along the edges
  /// The width over which the surface fades out past its edge (0: a hard edge), and how far the
  /// edge wanders in and out.
  float softEdge = 0.0f;
  float edgeWobble = 0.0f;

  // Heights above the lanes' points: each layer its own, so none fights another for depth.
  float surfaceLift = 0.02f;
  float paintLift = 0.005f;  // above the surface
  float bayLift = 0.01f;     // above the surface, over any other paint

  float centreWidth = 0.15f;
  float lineWidth = 0.12f;
  float edgeInset = 0.3f;  // from the road's edge to the middle of its edge line
  float stopDepth = 0.5f;
  float crossingGap = 0.5f;  // from the stop line to the stripes
  float crossingDepth = 3.0f;
  float stripeWidth = 0.5f;
  float dash = 3.0f;
  float dashGap = 5.0f;

  float kerbWidth = 0.3f;
  float kerbHeight = 0.15f;
  float pavementWidth = 3.0f;
  glm::vec4 kerbColour{0.66f, 0.66f, 0.64f, 1.0f};
  glm::vec4 pavementColour{0.52f, 0.51f, 0.49f, 1.0f};

  float bankWidth = 2.5f;
  float bankHeight = 0.6f;
  glm::vec4 bankColour{0.94f, 0.96f, 0.99f, 1.0f};

  static RoadLook of(RoadStyle style);
};

}  // namespace fb

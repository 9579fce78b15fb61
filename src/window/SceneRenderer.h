#pragma once

#include <glm/glm.hpp>

#include "window/CameraRig.h"
#include "window/DrawList.h"
#include "window/GlMesh.h"
#include "window/ParticleRenderer.h"

namespace fb {

/// Draws a frame's draw list with OpenGL 3.3: what the camera sees of it (`ViewCull`), one
/// instanced call per mesh and pass, lit by a sun and fading into the sky with distance. Needs
/// the window's context current.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void draw(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport);
  /// Draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }
  ParticleRenderer& particles() { return particles_; }

 private:
  void pass(const std::array<std::vector<DrawInstance>, kMeshKinds>& lists);

  unsigned program_ = 0;
  int viewProjection_ = -1;
  int eye_ = -1;
  int sky_ = -1;
  int fog_ = -1;
  GlMesh cube_ = GlMesh::cube();
  GlMesh sphere_ = GlMesh::sphere();
  GlMesh capsule_ = GlMesh::capsule();
  /// What the camera sees of the frame's list, kept so a steady frame allocates nothing.
  DrawList visible_;
  ParticleRenderer particles_;
  int drawCalls_ = 0;
};

}  // namespace fb

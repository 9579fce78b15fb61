#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "model/ModelLibrary.h"
#include "window/CameraRig.h"
#include "window/DrawBatches.h"
#include "window/DrawList.h"
#include "window/DrawParts.h"
#include "window/FrameLamps.h"
#include "window/GlParts.h"
#include "window/GlProgram.h"
#include "window/ModelBatcher.h"
#include "window/ParticleRenderer.h"
#include "window/RenderQuality.h"
#include "window/SceneTarget.h"
#include "window/ShadowMap.h"
#include "window/SignRenderer.h"
#include "window/SkyDome.h"
#include "window/ViewCull.h"

namespace fb {

class Log;

/// Draws a frame's draw list with OpenGL 3.3: what the camera sees of it (`ViewCull`, up to the
/// graphics level's draw distance), one instanced call per part (a mesh in a material:
/// `DrawParts`, `DrawBatches`), under the sky's light and the sun's, in the sun's shadow from
/// Medium up (`SunShadow`, `ShadowMap`), fading into the horizon with distance; the signs'
/// letters (`SignRenderer`) among the solids, the sky dome behind, see-through parts over it.
/// Models come from `models` (read once, kept for the window's life); built meshes go up once and
/// are freed once no object holds them. Needs the window's context current.
class SceneRenderer {
 public:
  SceneRenderer(const std::filesystem::path& models, Log& log);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// `colliders`, when given, is drawn see-through over the scene (the designers' debug view).
  /// `level` is the device's graphics level.
  void draw(const DrawList& list, const DrawList* colliders, const CameraShot& shot,
            glm::ivec2 viewport, int level);
  /// The id (`DrawList::owner`) of what `list` shows at window pixel `at` (from the top left)
  /// seen from `shot`; 0 for the sky. Draws to a framebuffer of its own, not the window's.
  std::uint32_t pick(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport,
                     glm::ivec2 at, int level);
  /// Every pixel's id as `pick` finds it, row by row from the top left.
  std::vector<std::uint32_t> ids(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport,
                                 int level);
  /// Draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }
  ParticleRenderer& particles() { return particles_; }
  SignRenderer& signs() { return signs_; }

 private:
  struct Span {
    int part;
    std::size_t first;
    std::size_t count;
    bool twoSided;
  };
  struct Frame {
    glm::mat4 viewProjection{1.0f};
    glm::mat4 light{1.0f};
    RenderQuality quality;
    bool shadows = false;
  };
  /// Where a program's uniforms are (-1 for those it has not), looked up once.
  struct Uniforms {
    explicit Uniforms(const GlProgram& program);
    int viewProjection, light, toSun, sunLight, sunTurn, sky, ground, horizon, eye, fog, shadowBias;
    int base, emissive, checker, texture, shadowMap;
    int beamAt, beamDir, beamColor, lampCount, lamps, lampColors;
  };
  /// A variant of the scene's program: in the sun's shadow or not, textured or not.
  struct SceneProgram {
    SceneProgram(bool shadows, bool textured);
    GlProgram program;
    Uniforms at;
  };

  Frame batch(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport, int level,
              bool shadows);
  void batchShapes(const DrawList& list, const ViewCull* sun);
  void batchModels(const DrawList& list, const ViewCull& view, const ViewCull* sun,
                   const PartDetail& detail);
  void batchBuilt(const DrawList& list, const ViewCull& view);
  void upload(const DrawList* colliders);
  void spans(const DrawBatches& batches, const std::vector<int>& order, std::vector<Span>& out);
  void shadowPass(const Frame& frame);
  void scenePass(const Frame& frame, const DrawList& list, const CameraShot& shot,
                 glm::ivec2 viewport, bool overlay);
  void sceneUniforms(const Frame& frame, const DrawList& list, const CameraShot& shot);
  void use(const SceneProgram& program);
  void drawSpans(const std::vector<Span>& spans, bool cull);
  void drawIds(const std::vector<Span>& spans);
  /// Draws every object's id into a framebuffer of its own and calls `read` while it is bound.
  void drawIdBuffer(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport, int level,
                    const std::function<void()>& read);
  void skyPass(const Frame& frame, const DrawList& list, const CameraShot& shot);

  ModelLibrary models_;
  /// By shadows * 2 + textured.
  std::array<std::unique_ptr<SceneProgram>, 4> scene_;
  GlProgram sky_;
  GlProgram depth_;
  GlProgram ids_;
  Uniforms skyAt_;
  Uniforms depthAt_;
  Uniforms idsAt_;
  const SceneProgram* using_ = nullptr;
  const Uniforms* at_ = nullptr;
  bool shadowed_ = false;
  SkyDome dome_;
  FrameLamps lamps_;
  unsigned instances_ = 0;
  std::size_t capacity_ = 0;
  DrawParts parts_;
  GlParts gpu_;
  ShadowMap shadow_;
  SceneTarget target_;
  SceneTarget idsTarget_{SceneTarget::Holds::Ids};
  ModelBatcher batcher_;
  // Kept from frame to frame so a steady frame allocates nothing.
  DrawList visible_;
  ParticleRenderer particles_;
  SignRenderer signs_;
  DrawBatches view_;
  DrawBatches casters_;
  std::vector<DrawInstance> upload_;
  std::vector<Span> shadowSpans_;
  std::vector<Span> solidSpans_;
  std::vector<Span> blendSpans_;
  std::vector<Span> overlaySpans_;
  int drawCalls_ = 0;
};

}  // namespace fb

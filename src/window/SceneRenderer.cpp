/*
 * Draws a gathered scene with OpenGL, and draws it again as object ids for picking. Both ways
 * start with `batch`, which culls the list and sorts its copies by part, and `upload`, which lays
 * the copies out in one instance buffer and notes each part's run as a `Span`; the passes then
 * only walk spans. A visible frame goes shadow map, solids, signs, sky, see-through parts,
 * particles, then the collider overlay. The batches, spans and buffer are shared members refilled
 * by each call, so nothing in them outlasts the next draw or pick.
 */
#include "window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <optional>
#include <string>

#include "look/Look.h"
#include "look/MeshLook.h"
#include "window/SceneShaders.h"
#include "window/SunShadow.h"

namespace fb {

namespace {
// The base 2 logarithm of e: exp(-x) is exp2(-x * kLog2E).
constexpr float kLog2E = 1.44269504f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

// The haze at the horizon is the sky's colour washed towards white by day; at night it is the
// dark sky's own.
glm::vec3 horizonOf(const DrawList& list) {
  // By day a sky of (0.4, 0.6, 0.9) gives a horizon of (0.61, 0.74, 0.935); at night 1 the mix is
  // 0.
  return glm::mix(list.sky, glm::vec3(1.0f), 0.35f * (1.0f - list.night));
}

// Turns the sky dome's disc, made round straight up, to the sun: y to it, x level.
glm::mat3 sunTurn(const glm::vec3& toSun) {
  // The cross product vanishes when the sun lies along z, so x stands in for it. `toSun` has to be
  // of unit length, or the matrix would scale the disc as well as turn it.
  glm::vec3 side = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), toSun);
  side = glm::length(side) > 1e-4f ? glm::normalize(side) : glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::mat3(side, toSun, glm::cross(side, toSun));
}

// The ground's slab and whatever else is flat shadows nothing but itself: left out of the
// shadow pass, where it would fill the whole map.
bool flat(const glm::mat4& m) {
  // The columns' lengths are the scales of the axes: a slab of 100 by 0.5 by 100 is flat (0.5 <
  // 2), one of 10 by 0.3 by 10 is not (0.3 > 0.2). Only y is tested, so a thin upright wall still
  // casts.
  return glm::length(glm::vec3(m[1])) <
         0.02f * std::max(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[2])));
}

// The longest axis, so that a bounding radius scaled by it never comes out short: radius 2 under
// scales 1, 3, 1 becomes 6.
float stretchOf(const glm::mat4& m) {
  return std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}
}  // namespace

// One source makes all four variants, the defines choosing between them. `at` looks its locations
// up in `program`, so `program` must be declared before it.
SceneRenderer::SceneProgram::SceneProgram(bool shadows, bool textured)
    : program(SceneShaders::kSceneVertex, SceneShaders::kSceneFragment,
              "#define LAMPS " + std::to_string(SceneShaders::kLamps) + "\n" +
                  (shadows ? "#define SHADOWS\n" : "") + (textured ? "#define TEXTURED\n" : "")),
      at(program) {}

SceneRenderer::Uniforms::Uniforms(const GlProgram& program)
    : viewProjection(program.uniform("uViewProjection")),
      light(program.uniform("uLight")),
      toSun(program.uniform("uToSun")),
      sunLight(program.uniform("uSunLight")),
      sunTurn(program.uniform("uSunTurn")),
      sky(program.uniform("uSky")),
      ground(program.uniform("uGround")),
      horizon(program.uniform("uHorizon")),
      eye(program.uniform("uEye")),
      fog(program.uniform("uFog")),
      shadowBias(program.uniform("uShadowBias")),
      base(program.uniform("uBase")),
      emissive(program.uniform("uEmissive")),
      checker(program.uniform("uChecker")),
      texture(program.uniform("uTexture")),
      shadowMap(program.uniform("uShadowMap")),
      beamAt(program.uniform("uBeamAt")),
      beamDir(program.uniform("uBeamDir")),
      beamColor(program.uniform("uBeamColor")),
      lampCount(program.uniform("uLampCount")),
      lamps(program.uniform("uLamps")),
      lampColors(program.uniform("uLampColors")) {}

// Needs the context current. The order of `scene_` is a rule: the passes pick a variant by 2 *
// shadowed + textured, so 0 is plain, 1 textured, 2 shadowed and 3 both.
SceneRenderer::SceneRenderer(const std::filesystem::path& models, Log& log)
    : models_(models, log),
      scene_{
          std::make_unique<SceneProgram>(false, false), std::make_unique<SceneProgram>(false, true),
          std::make_unique<SceneProgram>(true, false), std::make_unique<SceneProgram>(true, true)},
      sky_(SceneShaders::kSkyVertex, SceneShaders::kSkyFragment),
      depth_(SceneShaders::kShadowVertex, SceneShaders::kShadowFragment),
      ids_(SceneShaders::kPickVertex, SceneShaders::kPickFragment),
      skyAt_(sky_),
      depthAt_(depth_),
      idsAt_(ids_) {
  glGenBuffers(1, &instances_);
}

SceneRenderer::~SceneRenderer() {
  glDeleteBuffers(1, &instances_);
}

// Batching and uploading come before the first pass, as the shadow and scene passes read the same
// buffer. A scale below 1 draws the world into `target_` and then stretches it over the window.
void SceneRenderer::draw(const DrawList& list, const DrawList* colliders, const CameraShot& shot,
                         glm::ivec2 viewport, int level) {
  drawCalls_ = 0;
  glViewport(0, 0, viewport.x, viewport.y);
  // A window with no area would make the aspect ratio divide by zero.
  if (viewport.x <= 0 || viewport.y <= 0) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  Frame frame = batch(list, shot, viewport, level, true);
  upload(colliders);
  if (frame.shadows) shadowPass(frame);
  if (frame.quality.renderScale >= 1.0f) {
    scenePass(frame, list, shot, viewport, colliders != nullptr);
    return;
  }
  // The half rounds to the nearest pixel: 1280 by 720 at 0.75 is drawn at 960 by 540.
  const glm::ivec2 drawn =
      glm::max(glm::ivec2(glm::vec2(viewport) * frame.quality.renderScale + 0.5f), glm::ivec2(1));
  // Bound after the shadow pass, which ends by binding framebuffer 0.
  target_.bind(drawn);
  scenePass(frame, list, shot, drawn, colliders != nullptr);
  target_.present(viewport);
  glViewport(0, 0, viewport.x, viewport.y);
}

// Fills `visible_`, `view_` and `casters_` for one camera and returns the matrices and quality the
// passes need. Picks ask for no shadows, which leaves `casters_` empty. The viewport must have an
// area.
SceneRenderer::Frame SceneRenderer::batch(const DrawList& list, const CameraShot& shot,
                                          glm::ivec2 viewport, int level, bool shadows) {
  Frame frame;
  frame.quality = RenderQuality::forLevel(level);
  const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
  frame.viewProjection = shot.projection(aspect) * shot.view();
  frame.shadows = shadows && frame.quality.shadowSize > 0;
  // A pick at a level that has shadows skips this, leaving the map at its size for the next
  // visible frame.
  if (frame.shadows || frame.quality.shadowSize == 0) shadow_.resize(frame.quality.shadowSize);
  const float farthest = std::min(ViewCull::fogEnd(list.fogDensity), frame.quality.drawDistance);
  ViewCull view(frame.viewProjection, shot.eye, farthest);
  view.cull(list, visible_);
  view_.clear();
  casters_.clear();
  std::optional<ViewCull> sun;
  if (frame.shadows) {
    frame.light = SunShadow::fit(shot, aspect, frame.quality.shadowDistance,
                                 frame.quality.shadowSize, list.toSun);
    // The light's own matrix bounds this cull and distance does not: a caster far from the eye can
    // still throw its shadow into view.
    sun.emplace(frame.light, shot.eye, kEndless);
  }
  const ViewCull* caster = sun ? &*sun : nullptr;
  batchShapes(list, caster);
  batchModels(list, view, caster, PartDetail{shot.eye, frame.quality.detail});
  batchBuilt(list, view);
  // Only now are the frame's parts all known, so the sweep, the GPU's copy and the drawing order
  // wait for the three batch calls above.
  parts_.sweep();
  gpu_.update(parts_);
  view_.order(shot.eye, parts_);
  return frame;
}

void SceneRenderer::batchShapes(const DrawList& list, const ViewCull* sun) {
  for (std::size_t i = 0; i < kMeshKinds; ++i) {
    const auto mesh = static_cast<MeshKind>(i);
    for (const DrawInstance& copy : visible_.solid[i])
      view_.add(DrawParts::shape(mesh, false), copy);
    for (const DrawInstance& copy : visible_.seeThrough[i])
      view_.add(DrawParts::shape(mesh, true), copy);
    if (!sun) continue;
    // Taken from the whole list, not from `visible_`: a shape behind the camera can shade the
    // ground before it. See-through shapes are not walked here, so they cast nothing.
    for (const DrawInstance& copy : list.solid[i]) {
      if (!flat(copy.model) && sun->sees(mesh, copy))
        casters_.add(DrawParts::shape(mesh, false), copy);
    }
  }
}

// Tests each model's bounding sphere against the camera and the sun apart, so one out of view is
// still batched for the shadow map alone. The pass that does not want it is handed a null batch.
void SceneRenderer::batchModels(const DrawList& list, const ViewCull& view, const ViewCull* sun,
                                const PartDetail& detail) {
  for (const ModelDraw& draw : list.models) {
    const Model& model = models_.get(draw.look->model);
    glm::vec3 centre;
    float radius = 0.0f;
    ModelBatcher::bounds(model, draw.at, centre, radius);
    const bool seen = view.sees(centre, radius);
    const bool casts = sun && sun->sees(centre, radius);
    if (!seen && !casts) continue;
    batcher_.add(model, draw, parts_, {seen ? &view_ : nullptr, casts ? &casters_ : nullptr},
                 detail);
  }
}

// A scene's own meshes are its ground (roads, terrain): they cast no shadow worth drawing the
// whole map for.
void SceneRenderer::batchBuilt(const DrawList& list, const ViewCull& view) {
  for (const MeshDraw& draw : list.meshes) {
    const int id = parts_.built(draw.look->mesh);
    const DrawPart& part = parts_[id];
    // The part's sphere is kept in the mesh's own space, so its centre is moved and its radius
    // stretched before the test.
    const glm::vec3 centre(draw.at * glm::vec4(part.centre, 1.0f));
    const float radius = part.radius * stretchOf(draw.at);
    const DrawInstance copy{draw.at, glm::vec4(1.0f), 1.0f, draw.id};
    if (view.sees(centre, radius)) view_.add(id, copy);
  }
}

// One buffer for every copy of the frame, in the order the passes draw them; it only grows.
void SceneRenderer::upload(const DrawList* colliders) {
  // Each span's `first` is the length of `upload_` before its copies go in: after 5 shadow copies
  // the first solid span starts at 5. A span must therefore be noted before its insert, and
  // nothing may reorder `upload_` afterwards.
  upload_.clear();
  shadowSpans_.clear();
  solidSpans_.clear();
  blendSpans_.clear();
  overlaySpans_.clear();
  spans(casters_, casters_.used(), shadowSpans_);
  spans(view_, view_.solid(), solidSpans_);
  spans(view_, view_.seeThrough(), blendSpans_);
  if (colliders) {
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
      const auto mesh = static_cast<MeshKind>(i);
      for (const auto* copies : {&colliders->solid[i], &colliders->seeThrough[i]}) {
        if (copies->empty()) continue;
        // The debug view's solids are drawn with the see-through part too, so both kinds go
        // through the same overlay pass.
        overlaySpans_.push_back(
            Span{DrawParts::shape(mesh, true), upload_.size(), copies->size(), true});
        upload_.insert(upload_.end(), copies->begin(), copies->end());
      }
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const std::size_t bytes = upload_.size() * sizeof(DrawInstance);
  // At least doubles, so a slowly growing scene does not reallocate each frame: from 1000 bytes, a
  // need of 1200 gives 2000 and a need of 5000 gives 5000. The data goes in separately below.
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, 2 * capacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
}

void SceneRenderer::spans(const DrawBatches& batches, const std::vector<int>& order,
                          std::vector<Span>& out) {
  for (int part : order) {
    const auto& copies = batches.of(part);
    // A mirroring transform reverses the winding, so culling back faces would drop the visible
    // ones; such a batch is drawn two-sided, like a double-sided part.
    out.push_back(Span{part, upload_.size(), copies.size(),
                       parts_[part].doubleSided || batches.isMirrored(part)});
    upload_.insert(upload_.end(), copies.begin(), copies.end());
  }
}

// Renders depth alone from the sun, before the scene pass samples it. Leaves framebuffer 0 bound
// and face culling on, which the scene pass sets for itself.
void SceneRenderer::shadowPass(const Frame& frame) {
  shadow_.begin();
  depth_.use();
  glUniformMatrix4fv(depthAt_.light, 1, GL_FALSE, glm::value_ptr(frame.light));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep faces, or lit surfaces would shadow
  // themselves in stripes.
  glPolygonOffset(2.0f, 4.0f);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (const Span& span : shadowSpans_) {
    const GlMesh* mesh = gpu_.mesh(span.part);
    // A part that blends would throw a shadow as dark as a solid's, so it is left out.
    if (!mesh || parts_[span.part].blend) continue;
    if (span.twoSided) glDisable(GL_CULL_FACE);
    mesh->draw(span.first, span.count);
    if (span.twoSided) glEnable(GL_CULL_FACE);
    ++drawCalls_;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws into whichever framebuffer is bound, so the caller binds it first; `viewport` is the size
// drawn at, not always the window's. The order of the passes matters: solids fill the depth that
// the sky and the see-through parts are then tested against.
void SceneRenderer::scenePass(const Frame& frame, const DrawList& list, const CameraShot& shot,
                              glm::ivec2 viewport, bool overlay) {
  glViewport(0, 0, viewport.x, viewport.y);
  glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  sceneUniforms(frame, list, shot);
  // A solid's inside never shows: its back faces would only be shaded to be hidden.
  glEnable(GL_CULL_FACE);
  drawSpans(solidSpans_, true);
  glDisable(GL_CULL_FACE);
  // Before the sky, which then leaves the pixels they cover.
  const float farthest = std::min(ViewCull::fogEnd(list.fogDensity), frame.quality.drawDistance);
  drawCalls_ +=
      signs_.draw(list, frame.viewProjection, shot.eye, horizonOf(list), list.fogDensity, farthest);
  skyPass(frame, list, shot);
  // See-through parts over the solids and the sky, without hiding each other.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawSpans(blendSpans_, false);
  const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
  particles_.draw(shot.view(), shot.projection(aspect), shot.eye, list.sky, list.fogDensity);
  // The particles use a program and a blend of their own.
  using_ = nullptr;
  if (overlay) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test the colliders show even where a wall stands before them.
    glDisable(GL_DEPTH_TEST);
    drawSpans(overlaySpans_, false);
  }
  // Depth writes must be on when the frame ends: `glClear` leaves the depth alone while they are
  // off, and the next pass clears before it sets the mask.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

// Both variants of the frame's shadowing get the frame's uniforms; the textured one is used
// for a textured part alone.
void SceneRenderer::sceneUniforms(const Frame& frame, const DrawList& list,
                                  const CameraShot& shot) {
  // Kept for `drawSpans`, which picks its variants by it and so must match the programs filled
  // here.
  shadowed_ = frame.shadows;
  const glm::vec3 horizon = horizonOf(list);
  // Low leaves the street lamps' pools out: a pixel of a software rasteriser sums the beam alone.
  lamps_.pick(list, shot.eye, frame.quality.shadowSize > 0);
  // A texel and a half of the map, along the normal.
  const float texel =
      frame.quality.shadowSize > 0
          ? 2.4f * frame.quality.shadowDistance / static_cast<float>(frame.quality.shadowSize)
          : 0.0f;
  // Counts down so that the plain variant is the one left in use.
  for (int textured = 1; textured >= 0; --textured) {
    const SceneProgram& program = *scene_[static_cast<std::size_t>(2 * shadowed_ + textured)];
    // Bound directly, not through `use`: `using_` may still name this program from the last frame,
    // although that frame ended with `glUseProgram(0)`.
    program.program.use();
    const Uniforms& p = program.at;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniformMatrix4fv(p.light, 1, GL_FALSE, glm::value_ptr(frame.light));
    glUniform3fv(p.toSun, 1, glm::value_ptr(list.toSun));
    glUniform3fv(p.sunLight, 1, glm::value_ptr(list.sunLight));
    glUniform3fv(p.sky, 1, glm::value_ptr(list.sky));
    glUniform3fv(p.ground, 1, glm::value_ptr(list.groundLight));
    glUniform4fv(p.beamAt, 1, glm::value_ptr(lamps_.beamAt));
    glUniform3fv(p.beamDir, 1, glm::value_ptr(lamps_.beamDir));
    glUniform3fv(p.beamColor, 1, glm::value_ptr(lamps_.beamColor));
    glUniform1i(p.lampCount, lamps_.pools);
    glUniform4fv(p.lamps, FrameLamps::kMostPools, glm::value_ptr(lamps_.poolAt[0]));
    glUniform3fv(p.lampColors, FrameLamps::kMostPools, glm::value_ptr(lamps_.poolColor[0]));
    glUniform3fv(p.horizon, 1, glm::value_ptr(horizon));
    glUniform3fv(p.eye, 1, glm::value_ptr(shot.eye));
    // Fog by exp(-(density * distance)^2) written as a power of two: a density of 0.01 gives about
    // 0.000144, to be multiplied by the distance squared.
    glUniform1f(p.fog, list.fogDensity * list.fogDensity * kLog2E);
    // In metres: 2.4 * 90 / 2048 is about 0.105 at High, 2.4 * 60 / 1024 about 0.14 at Medium.
    glUniform1f(p.shadowBias, texel);
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    using_ = &program;
    at_ = &p;
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, frame.shadows ? shadow_.texture() : 0);
  // Unit 0 is made active again because `drawSpans` binds its textures without choosing a unit;
  // otherwise they would replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
}

// Skips binding a program already in use. Whatever binds another one must set `using_` to null, or
// the next part's uniforms would go to the wrong program.
void SceneRenderer::use(const SceneProgram& program) {
  if (using_ == &program) return;
  program.program.use();
  using_ = &program;
  at_ = &program.at;
}

// Needs `sceneUniforms` to have run this frame, since only a part's own values are set here.
// `cull` says that the caller has face culling on: two-sided spans then lift it for their draw and
// put it back.
void SceneRenderer::drawSpans(const std::vector<Span>& spans, bool cull) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (const Span& span : spans) {
    const GlMesh* mesh = gpu_.mesh(span.part);
    if (!mesh) continue;
    const DrawPart& part = parts_[span.part];
    const unsigned texture = gpu_.texture(span.part);
    use(*scene_[static_cast<std::size_t>(2 * shadowed_ + (texture != 0))]);
    glUniform4fv(at_->base, 1, glm::value_ptr(part.base));
    glUniform3fv(at_->emissive, 1, glm::value_ptr(part.emissive));
    glUniform1i(at_->checker, part.checker);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    if (cull && span.twoSided) glDisable(GL_CULL_FACE);
    mesh->draw(span.first, span.count);
    if (cull && span.twoSided) glEnable(GL_CULL_FACE);
    ++drawCalls_;
  }
}

// Drawn after the solids at the far plane, so only the pixels they left are shaded.
void SceneRenderer::skyPass(const Frame& frame, const DrawList& list, const CameraShot& shot) {
  sky_.use();
  // The sky's program is bound outside `use`, so the see-through parts that follow have to bind
  // theirs again.
  using_ = nullptr;
  const glm::vec3 horizon = horizonOf(list);
  const glm::mat3 turn = sunTurn(list.toSun);
  glUniformMatrix4fv(skyAt_.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(skyAt_.eye, 1, glm::value_ptr(shot.eye));
  glUniform3fv(skyAt_.sky, 1, glm::value_ptr(list.sky));
  glUniform3fv(skyAt_.horizon, 1, glm::value_ptr(horizon));
  glUniform3fv(skyAt_.ground, 1, glm::value_ptr(list.groundLight));
  glUniform3fv(skyAt_.toSun, 1, glm::value_ptr(list.toSun));
  glUniform3fv(skyAt_.sunLight, 1, glm::value_ptr(list.sunLight));
  glUniformMatrix3fv(skyAt_.sunTurn, 1, GL_FALSE, glm::value_ptr(turn));
  // The dome's depth equals the cleared depth, which `GL_LESS` would reject. The test is put back
  // below for the passes after it, while depth writes stay off for the see-through parts.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  dome_.draw();
  glDepthFunc(GL_LESS);
  ++drawCalls_;
}

// The id under the window's pixel `at`, or 0 for the sky, a point outside or an empty window.
std::uint32_t SceneRenderer::pick(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport,
                                  glm::ivec2 at, int level) {
  if (at.x < 0 || at.y < 0 || at.x >= viewport.x || at.y >= viewport.y) return 0;
  std::uint32_t id = 0;
  drawIdBuffer(list, shot, viewport, level, [&] {
    // GL counts rows from the bottom: row 0 of a 720-row window is read at 719.
    glReadPixels(at.x, viewport.y - 1 - at.y, 1, 1, GL_RED_INTEGER, GL_UNSIGNED_INT, &id);
  });
  return id;
}

// One id a pixel, row by row; an empty window gives an empty vector, as `read` is then never
// called.
std::vector<std::uint32_t> SceneRenderer::ids(const DrawList& list, const CameraShot& shot,
                                              glm::ivec2 viewport, int level) {
  std::vector<std::uint32_t> out;
  drawIdBuffer(list, shot, viewport, level, [&] {
    out.resize(static_cast<std::size_t>(viewport.x) * static_cast<std::size_t>(viewport.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, viewport.x, viewport.y, GL_RED_INTEGER, GL_UNSIGNED_INT, out.data());
  });
  // Rows from the top, as the window counts them.
  for (int y = 0; y < viewport.y / 2; ++y) {
    // Swaps the rows in pairs: of 5, row 0 with 4 and 1 with 3, the middle one staying put.
    auto top = out.begin() + static_cast<std::ptrdiff_t>(y) * viewport.x;
    auto bottom = out.begin() + static_cast<std::ptrdiff_t>(viewport.y - 1 - y) * viewport.x;
    std::swap_ranges(top, top + viewport.x, bottom);
  }
  return out;
}

// Draws the frame's ids and calls `read` while their target is still bound, the only time the
// pixels can be fetched. It refills the batches and the buffer that `draw` uses, which `draw`
// rebuilds for itself.
void SceneRenderer::drawIdBuffer(const DrawList& list, const CameraShot& shot, glm::ivec2 viewport,
                                 int level, const std::function<void()>& read) {
  if (viewport.x <= 0 || viewport.y <= 0) return;
  Frame frame = batch(list, shot, viewport, level, false);
  upload(nullptr);
  idsTarget_.bind(viewport);
  glViewport(0, 0, viewport.x, viewport.y);
  const GLuint sky[4] = {0, 0, 0, 0};
  // An integer target needs this call, as `glClear` leaves its colour undefined. 0 is what an
  // uncovered pixel reads as.
  glClearBufferuiv(GL_COLOR, 0, sky);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ids_.use();
  glUniformMatrix4fv(idsAt_.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  drawIds(solidSpans_);
  // See-through parts write id and depth as solids do, so the nearest surface wins even where one
  // can see through it.
  drawIds(blendSpans_);
  read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

// Neither culls faces, sets materials nor counts draw calls: an id pass needs only the shapes.
void SceneRenderer::drawIds(const std::vector<Span>& spans) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (const Span& span : spans) {
    if (const GlMesh* mesh = gpu_.mesh(span.part)) mesh->draw(span.first, span.count);
  }
}

}  // namespace fb

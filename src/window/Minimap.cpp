/*
 * Draws the round minimap in layers, later shapes covering earlier ones: ground, roads, route,
 * stops, target, bus, edge and north mark. A MapView built anew on each draw turns ground points
 * into screen points and cuts lines to the circle. The road boxes are kept between draws and
 * rebuilt when the HUD hands over a different map, which must happen before the roads are drawn.
 */
#include "window/Minimap.h"

#include <imgui.h>

#include <algorithm>

#include "look/DrivingHud.h"
#include "window/HudCanvas.h"
#include "window/MapView.h"

namespace fb {

namespace {
ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}
}  // namespace

void Minimap::cache(const std::shared_ptr<const HudMapLines>& map) {
  // Compares the pointers, not the contents. Holding the shared pointer keeps the old map alive,
  // so a new one cannot turn up at the same address and be mistaken for it.
  if (map == map_) return;
  map_ = map;
  boxes_.clear();
  if (!map_) return;
  for (const std::vector<glm::vec2>& road : map_->roads) {
    // Starts inside out, so the first point sets both corners. A road without points keeps this
    // box, which `reaches` refuses, and its place keeps `boxes_` in step with `roads`.
    Box box{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (glm::vec2 p : road) {
      box.low = glm::min(box.low, p);
      box.high = glm::max(box.high, p);
    }
    boxes_.push_back(box);
  }
}

void Minimap::line(const std::vector<glm::vec2>& points, const MapView& view,
                   const HudCanvas& canvas, unsigned colour, float width) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Both ends are worked out afresh for each segment because `clip` moves them; reusing a
    // clipped end would start the next segment at the wrong place.
    glm::vec2 a = view.toScreen(points[i - 1]);
    glm::vec2 b = view.toScreen(points[i]);
    if (view.clip(a, b)) canvas.draw.AddLine(v(a), v(b), colour, width);
  }
}

void Minimap::roads(const MapView& view, const HudCanvas& canvas) const {
  if (!map_) return;
  for (std::size_t i = 0; i < map_->roads.size(); ++i) {
    if (!view.reaches(boxes_[i].low, boxes_[i].high)) continue;
    line(map_->roads[i], view, canvas, hud::kRoad, canvas.px(hud::kRoadWidth));
  }
}

void Minimap::draw(const DrivingHud& hud, const HudCanvas& canvas) {
  cache(hud.map);
  UiRect r = canvas.place(hud::kMinimap);
  glm::vec2 centre = r.min + 0.5f * r.size;
  float radius = 0.5f * std::min(r.size.x, r.size.y);
  ImDrawList& draw = canvas.draw;
  draw.AddCircleFilled(v(centre), radius, hud::kMapGround, 64);
  float inner = radius - canvas.px(hud::kEdge);
  MapView view(hud.bus, hud.headingDegrees, centre, inner, hud.mapMetres);
  roads(view, canvas);
  line(hud.route, view, canvas, hud::kAccent, canvas.px(hud::kRouteWidth));
  for (glm::vec2 stop : hud.stops) {
    glm::vec2 at = view.toScreen(stop);
    if (glm::length(at - centre) < inner) {
      draw.AddCircleFilled(v(at), canvas.px(hud::kStopDot), hud::kStop, 16);
    }
  }
  if (hud.hasTarget) {
    glm::vec2 at = view.toScreen(hud.target);
    glm::vec2 out = at - centre;
    float dot = canvas.px(hud::kTargetDot);
    float rim = inner - dot;
    // A far target is pulled in along its own direction. With `inner` 100 and `dot` 6 the rim is
    // 94, so a target 200 pixels to the right is drawn 94 to the right, its dot just touching the
    // inner circle.
    if (glm::length(out) > rim) at = centre + rim * glm::normalize(out);
    draw.AddCircleFilled(v(at), dot, hud::kTarget, 20);
    draw.AddCircle(v(at), dot, hud::kText, 20, canvas.px(hud::kEdge));
  }
  // The bus, pointing up.
  float s = canvas.px(hud::kBusMark);
  draw.AddTriangleFilled(ImVec2(centre.x, centre.y - s), ImVec2(centre.x - 0.7f * s, centre.y + s),
                         ImVec2(centre.x + 0.7f * s, centre.y + s), hud::kBus);
  draw.AddTriangle(ImVec2(centre.x, centre.y - s), ImVec2(centre.x - 0.7f * s, centre.y + s),
                   ImVec2(centre.x + 0.7f * s, centre.y + s), hud::kOutline,
                   canvas.px(0.75f * hud::kEdge));
  draw.AddCircle(v(centre), radius, hud::kCardEdge, 64, canvas.px(hud::kEdge));
  // North (+z) on the rim, so the player keeps their bearings as the map turns.
  glm::vec2 north = view.toScreen(hud.bus + glm::vec2(0.0f, 1.0f)) - centre;
  // The length is zero when the view's scale is zero, as with no metres to show, and normalizing
  // would then divide by zero.
  if (glm::length(north) > 0.0f) {
    glm::vec2 at = centre + (inner - canvas.px(hud::kHintText * 0.7f)) * glm::normalize(north);
    float size = canvas.px(hud::kHintText);
    UiRect mark{at - glm::vec2(size), glm::vec2(2.0f * size)};
    canvas.centred("N", mark, size, hud::kText);
  }
  canvas.record(UiRecord::Kind::Image, "Minimap", "", r);
}

}  // namespace fb

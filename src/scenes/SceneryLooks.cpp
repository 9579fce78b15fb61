/*
 * Chooses how a scenery solid is drawn. `dress` asks `models` for the candidates of the solid's
 * kind and style, picks one by hashing its place and scales it to the solid. An empty list means
 * the kind has no model, and its collider is drawn in a plain colour instead.
 */
#include "scenes/SceneryLooks.h"

#include "engine/GameObject.h"
#include "look/Look.h"
#include "scenes/PlaceHash.h"
#include "scenes/SceneKit.h"

namespace fb {

namespace {
// The pick is a hash modulo the number of rows, so adding or moving a row changes which building
// stands at existing places. `dress` divides by these sizes, so none may be zero.
const MadeModel kBuildings[] = {{"building_a", {12.4f, 15.2f, 15.6f}},
                                {"building_b", {14.12f, 25.0f, 19.46f}},
                                {"building_c", {15.0f, 38.3f, 19.0f}},
                                {"building_d", {13.24f, 28.2f, 18.6f}}};
const MadeModel kTree{"tree", {5.01f, 8.25f, 4.85f}};
const MadeModel kPine{"pine", {4.14f, 7.9f, 4.07f}};
const MadeModel kSnowyPine{"pine_snow", {4.14f, 7.94f, 4.07f}};
const MadeModel kRock{"rock", {3.27f, 1.51f, 2.52f}};
// Picks the building's model, apart from any other hash of the same place.
constexpr std::uint32_t kBuildingSeed = 0xb1d;

// A tree's solid is its trunk: its crown spreads past it as the model was made.
bool keepsProportions(const std::string& kind) {
  return kind == "Tree";
}
}  // namespace

std::vector<MadeModel> SceneryLooks::models(const std::string& kind, WorldStyle style) {
  if (kind == "Building") return {std::begin(kBuildings), std::end(kBuildings)};
  if (kind == "Rock") return {kRock};
  if (kind != "Tree") return {};
  if (style == WorldStyle::Snow) return {kSnowyPine};
  if (style == WorldStyle::OffRoad) return {kTree, kPine};
  return {kTree};
}

// Kept by hand beside `models`: a model added there must be added here too.
std::vector<MadeModel> SceneryLooks::all() {
  std::vector<MadeModel> out(std::begin(kBuildings), std::end(kBuildings));
  out.insert(out.end(), {kTree, kPine, kSnowyPine, kRock});
  return out;
}

glm::vec4 SceneryLooks::shapeColour(const std::string& kind) {
  if (kind == "SnowBank" || kind == "SnowPile") return {0.9f, 0.93f, 0.97f, 1.0f};
  if (kind == "Kerb") return {0.72f, 0.72f, 0.68f, 1.0f};
  if (kind == "Bridge") return {0.42f, 0.3f, 0.2f, 1.0f};
  return {0.62f, 0.6f, 0.58f, 1.0f};
}

void SceneryLooks::dress(GameObject& o, const ScenerySpec& s, WorldStyle style) {
  std::vector<MadeModel> choice = models(s.kind, style);
  if (choice.empty()) {
    SceneKit::look(o, Look::Shape::Colliders, shapeColour(s.kind));
    return;
  }
  // Height is left out, so raising or lowering a solid keeps its model.
  glm::vec2 place(s.at.position.x, s.at.position.z);
  const MadeModel& m = choice[PlaceHash::of(place, kBuildingSeed) % choice.size()];
  // A tree 4.125 m tall is 4.125 / 8.25 = 0.5 of the model on each axis. A "building_a" in a box
  // of 24.8 x 30.4 x 15.6 m is stretched by (2, 2, 1).
  glm::vec3 scale = keepsProportions(s.kind) ? glm::vec3(s.size.y / m.size.y) : s.size / m.size;
  Look& look = SceneKit::look(o, Look::Shape::Colliders, {1.0f, 1.0f, 1.0f, 1.0f}, scale);
  look.model = m.name;
  SceneKit::daylight(o);
}

}  // namespace fb

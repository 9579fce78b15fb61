/*
 * Reads a scene's world: style, ground, scenery, grip, sky, fog and dressing seed. Each part has
 * its own reader that reports its errors and settles for a default or for nothing, so one bad part
 * does not spoil the rest. In lists a bad entry is dropped and the others stay. The ground falls
 * back as a whole: hills are read only once the grid's size and spacing hold.
 */
#include "content/WorldReader.h"

#include <algorithm>

#include "content/ContentReader.h"

namespace fb {

namespace {
const char* kWorld = "world";

bool isName(const std::string& kind) {
  return !kind.empty() && std::all_of(kind.begin(), kind.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

bool positive(glm::vec3 v) {
  // Also false for a NaN, since comparisons with it fail.
  return v.x > 0.0f && v.y > 0.0f && v.z > 0.0f;
}

// Treats a missing field, a null one and a parent that is no object alike, so callers need a
// single is_null() test. The null is static because a reference to it is returned.
const nlohmann::json& member(const nlohmann::json& j, const char* name) {
  static const nlohmann::json none;
  if (!j.is_object()) return none;
  auto it = j.find(name);
  return it == j.end() ? none : *it;
}
}  // namespace

WorldSpec WorldReader::read(ContentReader& in, const nlohmann::json& j) {
  WorldSpec world;
  if (!j.is_object()) {
    in.error("", kWorld, "expected an object");
    return world;
  }
  world.style = style(in, j);
  if (j.contains("ground")) world.ground = ground(in, j["ground"]);
  world.scenery = scenery(in, j);
  world.grip = grip(in, j);
  // Without a fallback an absent or bad sky stays empty, which the caller can tell from a colour
  // given in the file.
  world.sky = colour(in, j, "sky", kWorld, std::nullopt);
  world.fog = fog(in, j);
  world.dressingSeed = dressingSeed(in, j);
  return world;
}

WorldStyle WorldReader::style(ContentReader& in, const nlohmann::json& j) {
  std::string name = in.text(j, "style", kWorld, "City", false);
  for (WorldStyle s :
       {WorldStyle::City, WorldStyle::OffRoad, WorldStyle::Snow, WorldStyle::Parking}) {
    if (name == worldStyleName(s)) return s;
  }
  in.error(kWorld, "style", "expected \"City\", \"OffRoad\", \"Snow\" or \"Parking\"; City");
  return WorldStyle::City;
}

std::optional<glm::vec3> WorldReader::colour(ContentReader& in, const nlohmann::json& j,
                                             const char* field, const std::string& where,
                                             std::optional<glm::vec3> fallback) {
  const nlohmann::json& f = member(j, field);
  if (f.is_null()) return fallback;
  // The element reads below rely on this check for three numbers.
  if (ContentReader::isPoint(f, 3)) {
    glm::vec3 c(f[0].get<float>(), f[1].get<float>(), f[2].get<float>());
    if (glm::all(glm::greaterThanEqual(c, glm::vec3(0.0f))) &&
        glm::all(glm::lessThanEqual(c, glm::vec3(1.0f)))) {
      return c;
    }
  }
  in.error(where, field, "expected three shares from 0 to 1; the default colour");
  return fallback;
}

GroundSpec WorldReader::ground(ContentReader& in, const nlohmann::json& j) {
  const std::string where = "world: ground";
  GroundSpec flat;
  // The optional holds a value here because the fallback passed in does.
  flat.colour = *colour(in, j, "colour", where, flat.colour);
  std::string kind = in.text(j, "kind", where, "flat");
  if (kind == "flat") return flat;
  if (kind != "hills") {
    in.error(where, "kind", "expected \"flat\" or \"hills\"; the ground is flat");
    return flat;
  }
  // Keeps `flat` as it was, with its colour already read, to return if the grid turns out bad.
  GroundSpec g = flat;
  g.hills = true;
  g.center = in.vec2(j, "center", where, g.center, false);
  g.size = in.vec2(j, "size", where, glm::vec2(400.0f), false);
  g.spacing = in.number(j, "spacing", where, g.spacing, false);
  // The terms run from left to right, so the spacing is known to be above 0 before anything is
  // divided by it. A size of 400 with a spacing of 2 gives 200 to hold against the limit. The
  // negated form also refuses a NaN.
  if (!(g.spacing > 0.0f) || !(g.size.x > 0.0f) || !(g.size.y > 0.0f) ||
      g.size.x / g.spacing > kMostGridPoints || g.size.y / g.spacing > kMostGridPoints) {
    in.error(where, "spacing",
             "expected a size above 0 and a spacing above 0 giving at most " +
                 std::to_string(static_cast<int>(kMostGridPoints)) +
                 " grid points a side; the ground is flat");
    return flat;
  }
  hills(in, j, g);
  corridors(in, j, g);
  return g;
}

void WorldReader::hills(ContentReader& in, const nlohmann::json& j, GroundSpec& g) {
  const nlohmann::json& list = in.array(j, "hills", "world: ground", false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = "world: hill " + std::to_string(i + 1);
    HillSpec hill;
    hill.center = in.vec2(list[i], "position", at, hill.center);
    // The fallback of 0 fails the test below, so a hill without a usable radius or height is
    // dropped instead of getting a made-up one.
    hill.radius = in.number(list[i], "radius", at, 0.0f);
    hill.height = in.number(list[i], "height", at, 0.0f);
    if (!(hill.radius > 0.0f) || !(hill.height > 0.0f && hill.height <= 200.0f)) {
      in.error(at, "height",
               "expected a radius above 0 and a height above 0, at most 200; dropped");
      continue;
    }
    g.hillList.push_back(hill);
  }
}

void WorldReader::corridors(ContentReader& in, const nlohmann::json& j, GroundSpec& g) {
  const nlohmann::json& list = in.array(j, "corridors", "world: ground", false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = "world: corridor " + std::to_string(i + 1);
    CorridorSpec c;
    c.halfWidth = in.number(list[i], "halfWidth", at, c.halfWidth, false);
    c.blend = in.number(list[i], "blend", at, c.blend, false);
    const nlohmann::json& points = in.array(list[i], "points", at);
    bool whole = points.size() >= 2;
    for (const nlohmann::json& p : points) {
      // Once a point is bad `whole` stays false, so no later element is read as a pair. A list
      // shorter than two starts out false and collects nothing.
      whole = whole && ContentReader::isPoint(p, 2);
      if (whole) c.points.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    if (!whole) {
      in.error(at, "points",
               "expected two or more [x, z] points within " +
                   std::to_string(static_cast<int>(ContentReader::kWorldBound)) +
                   " m of the origin; dropped");
      continue;
    }
    // Zero is allowed for both, unlike a hill's radius.
    if (!(c.halfWidth >= 0.0f) || !(c.blend >= 0.0f)) {
      in.error(at, "halfWidth", "expected a half width and a blend of 0 or more; dropped");
      continue;
    }
    g.corridors.push_back(std::move(c));
  }
}

std::vector<ScenerySpec> WorldReader::scenery(ContentReader& in, const nlohmann::json& j) {
  std::vector<ScenerySpec> out;
  const nlohmann::json& list = in.array(j, "scenery", kWorld, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = "world: scenery " + std::to_string(i + 1);
    ScenerySpec s;
    s.kind = in.text(list[i], "kind", at, "");
    s.at = in.placement(list[i], at);
    s.size = in.vec3(list[i], "size", at, glm::vec3(0.0f));
    // The kind is tested first, so an entry with a bad kind and a bad size gets only the error
    // about its kind from here.
    if (!isName(s.kind)) {
      in.error(at, "kind", "expected a name of letters, such as \"Building\"; dropped");
    } else if (!positive(s.size)) {
      in.error(at, "size", "expected three sizes above 0 [width, height, length]; dropped");
    } else {
      out.push_back(std::move(s));
    }
  }
  return out;
}

float WorldReader::grip(ContentReader& in, const nlohmann::json& j) {
  float grip = in.number(j, "grip", kWorld, 1.0f, false);
  // Zero is refused, while 2 itself is still accepted.
  if (grip > 0.0f && grip <= 2.0f) return grip;
  in.error(kWorld, "grip", "expected a share above 0 and at most 2; a dry road's grip (1)");
  return 1.0f;
}

std::optional<std::uint32_t> WorldReader::dressingSeed(ContentReader& in, const nlohmann::json& j) {
  const nlohmann::json& d = member(j, "dressing");
  // No dressing block means no seed at all, which differs from a block with a negative seed: that
  // one gets seed 1.
  if (d.is_null()) return std::nullopt;
  int seed = in.integer(d, "seed", "world: dressing", 1);
  // Tested before the cast, which would turn -1 into 4294967295.
  if (seed >= 0) return static_cast<std::uint32_t>(seed);
  in.error("world: dressing", "seed", "expected a whole number of 0 or more; seed 1");
  return 1u;
}

// Fog is all or nothing: a colour out of range or a bad distance leaves the world without any, not
// with a half-corrected one.
std::optional<FogSpec> WorldReader::fog(ContentReader& in, const nlohmann::json& j) {
  const nlohmann::json& f = member(j, "fog");
  if (f.is_null()) return std::nullopt;
  const std::string where = "world: fog";
  FogSpec fog;
  fog.colour = in.vec3(f, "colour", where, fog.colour);
  fog.start = in.number(f, "start", where, fog.start);
  fog.end = in.number(f, "end", where, fog.end);
  if (glm::any(glm::lessThan(fog.colour, glm::vec3(0.0f))) ||
      glm::any(glm::greaterThan(fog.colour, glm::vec3(1.0f)))) {
    in.error(where, "colour", "expected three shares from 0 to 1; no fog");
    return std::nullopt;
  }
  // The end must lie beyond the start, so 50 and 50 is refused: there would be no distance left
  // for the fog to thicken over.
  if (!(fog.start >= 0.0f) || !(fog.end > fog.start)) {
    in.error(where, "end", "expected 0 <= start < end; no fog");
    return std::nullopt;
  }
  return fog;
}

}  // namespace fb

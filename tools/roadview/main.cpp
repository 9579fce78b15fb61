// roadview: draws a level file's roads as the roads library builds them, seen from above, into a
// PNG, with the scenery's outlines and, for one level, its stops' bays and its route, so a
// designer sees where the roads, kerbs and markings fall. Prints what the mesh holds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TopRaster.h"
#include "content/LevelCatalog.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"
#include "roads/RoadLook.h"

namespace fb {
namespace {

// What the command line asked for. The -1 in `mode` and `levelIndex` means no level was picked,
// and `area` counts only once `hasArea` is set.
struct Options {
  std::string level;
  std::string png;
  RoadSettings settings;
  float metresPerPixel = 0.5f;
  bool hasArea = false;
  glm::vec4 area{0.0f};
  int mode = -1;
  int levelIndex = -1;
  std::vector<GroundRect> lots;
};

void usage() {
  std::fprintf(stderr,
               "usage: roadview LEVEL_FILE OUT.png [--style City|OffRoad|Snow|Parking]\n"
               "                [--metres-per-pixel M] [--area X0,Z0,X1,Z1] [--cell M]\n"
               "                [--lane-width M] [--level MODE,LEVEL] [--lot X0,Z0,X1,Z1]...\n");
}

// Reads exactly `count` floats parted by commas, the last one ending the text: for a count of 2,
// "1,2" passes while "1" and "1,2," fail. On failure `out` may already hold the first values.
bool numbers(const char* text, float* out, int count) {
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    out[i] = std::strtof(text, &end);
    if (end == text || (i + 1 < count && *end != ',') || (i + 1 == count && *end != '\0')) {
      return false;
    }
    text = end + 1;
  }
  return true;
}

bool style(const std::string& name, RoadStyle& out) {
  for (RoadStyle s : {RoadStyle::City, RoadStyle::OffRoad, RoadStyle::Snow, RoadStyle::Parking}) {
    if (name == styleName(s)) {
      out = s;
      return true;
    }
  }
  return false;
}

// The style the file's name suggests: OffRoadMode.json is OffRoad, and so on; else City.
RoadStyle guessStyle(const std::string& file) {
  // The search covers the whole path, folders too, and the first hit in this order wins. City
  // isn't searched for, since it is the fallback.
  for (RoadStyle s : {RoadStyle::OffRoad, RoadStyle::Snow, RoadStyle::Parking}) {
    if (file.find(styleName(s)) != std::string::npos) return s;
  }
  return RoadStyle::City;
}

// Takes the two paths, then flags that each need a value. A repeated flag replaces the earlier
// value, except --lot, which adds another lot.
bool parse(int argc, char** argv, Options& o) {
  if (argc < 3) return false;
  o.level = argv[1];
  o.png = argv[2];
  // Guessed before the flags are read, so that --style can overrule it.
  o.settings.style = guessStyle(o.level);
  for (int i = 3; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    float v[4];
    if (flag == "--style") {
      if (!style(value, o.settings.style)) return false;
    } else if (flag == "--metres-per-pixel" && numbers(value, v, 1) && v[0] > 0.0f) {
      o.metresPerPixel = v[0];
    } else if (flag == "--cell" && numbers(value, v, 1)) {
      o.settings.cellSize = v[0];
    } else if (flag == "--lane-width" && numbers(value, v, 1)) {
      o.settings.laneWidth = v[0];
    } else if (flag == "--area" && numbers(value, v, 4)) {
      o.hasArea = true;
      o.area = glm::vec4(v[0], v[1], v[2], v[3]);
    } else if (flag == "--level" && numbers(value, v, 2)) {
      // Both indices count from zero, and the cast drops a fraction. chosenLevel checks their
      // range once the scene is loaded.
      o.mode = static_cast<int>(v[0]);
      o.levelIndex = static_cast<int>(v[1]);
    } else if (flag == "--lot" && numbers(value, v, 4)) {
      GroundRect lot;
      // Any two opposite corners will do: 10,0,4,20 gives the centre (7, 10) and a size of 6 by
      // 20.
      lot.position = glm::vec3(0.5f * (v[0] + v[2]), 0.0f, 0.5f * (v[1] + v[3]));
      lot.size = glm::abs(glm::vec2(v[2] - v[0], v[3] - v[1]));
      o.lots.push_back(lot);
    } else {
      return false;
    }
  }
  return true;
}

// Gives a pointer into `scene`, good only while the scene lives and its lists don't change. Null
// means either that no level was asked for or that an index is out of range.
const LevelSpec* chosenLevel(const DrivingSceneSpec& scene, const Options& o) {
  if (o.mode < 0 || o.mode >= static_cast<int>(scene.modes.size())) return nullptr;
  const ModeSpec& mode = scene.modes[static_cast<std::size_t>(o.mode)];
  if (o.levelIndex < 0 || o.levelIndex >= static_cast<int>(mode.levels.size())) return nullptr;
  return &mode.levels[static_cast<std::size_t>(o.levelIndex)];
}

std::vector<glm::vec2> box(const Placement& at, glm::vec2 size) {
  GroundRect rect{at.position, at.yaw, size};
  std::array<glm::vec2, 4> corners = rect.corners();
  return std::vector<glm::vec2>(corners.begin(), corners.end());
}

// The mesh's bounds on the ground as x0, z0, x1, z1, with 5 m added on each side: vertices from x
// = -20 to 80 give -25 to 85.
glm::vec4 meshArea(const RoadMesh& mesh) {
  glm::vec2 lo(1e30f);
  glm::vec2 hi(-1e30f);
  for (const RoadVertex& v : mesh.vertices) {
    lo = glm::min(lo, glm::vec2(v.position.x, v.position.z));
    hi = glm::max(hi, glm::vec2(v.position.x, v.position.z));
  }
  // With no vertices the bounds would still be the inside-out starting values, so a 100 m square
  // about the origin is used.
  if (mesh.vertices.empty()) return glm::vec4(-50.0f, -50.0f, 50.0f, 50.0f);
  return glm::vec4(lo - 5.0f, hi + 5.0f);
}

int run(const Options& o) {
  Log log;
  // Log lines go to stderr, which keeps stdout for the report.
  log.setSink([](const LogLine& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
  DrivingSceneSpec scene = LevelCatalog::load(o.level, log);
  // The scene still owns the roads, so it must outlive the build.
  RoadPlan plan{scene.roads.get(), o.lots, {}};
  const LevelSpec* level = chosenLevel(scene, o);
  // A level that doesn't exist isn't fatal: the roads and scenery are still drawn, without bays or
  // route.
  if (o.mode >= 0 && !level) std::fprintf(stderr, "roadview: no such level: bays left out\n");
  if (level) {
    for (std::size_t i = 0; i < level->stops.size(); ++i) {
      const StopSpec& stop = level->stops[i];
      // Bays are numbered from 1, in the order of the stops.
      plan.bays.push_back(
          Bay{GroundRect{stop.at.position, stop.at.yaw, stop.bay.size}, static_cast<int>(i + 1)});
    }
  }
  auto start = std::chrono::steady_clock::now();
  RoadMesh mesh = RoadBuilder::build(plan, o.settings, log);
  auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("%s as %s: %zu vertices, %zu triangles, built in %.1f ms\n", o.level.c_str(),
              styleName(o.settings.style), mesh.vertices.size(), mesh.indices.size() / 3,
              took.count());
  for (std::size_t s = 0; s < kSurfaceCount; ++s) {
    auto surface = static_cast<Surface>(s);
    if (mesh.triangles(surface) > 0) {
      std::printf("  %-12s %8u vertices %8zu triangles\n", surfaceName(surface),
                  mesh.range(surface).vertexCount, mesh.triangles(surface));
    }
  }
  glm::vec4 area = o.hasArea ? o.area : meshArea(mesh);
  // Puts the corners in order, as --area accepts any opposite pair: 10,0,-10,5 becomes (-10, 0)
  // and (10, 5).
  glm::vec2 lo = glm::min(glm::vec2(area.x, area.y), glm::vec2(area.z, area.w));
  glm::vec2 hi = glm::max(glm::vec2(area.x, area.y), glm::vec2(area.z, area.w));
  TopRaster raster(lo, hi, o.metresPerPixel, glm::vec3(0.30f, 0.40f, 0.26f));
  raster.draw(mesh);
  for (const ScenerySpec& solid : scene.world.scenery) {
    raster.line(box(solid.at, glm::vec2(solid.size.x, solid.size.z)), glm::vec3(0.8f, 0.1f, 0.1f),
                true);
  }
  if (level && !level->path.empty()) {
    std::vector<glm::vec2> path;
    for (const glm::vec3& p : level->path) path.emplace_back(p.x, p.z);
    raster.line(path, glm::vec3(0.1f, 0.3f, 1.0f), false);
  }
  if (!raster.writePng(o.png)) {
    std::fprintf(stderr, "roadview: could not write %s\n", o.png.c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d px, %.2f m a pixel)\n", o.png.c_str(), raster.size().x,
              raster.size().y, static_cast<double>(o.metresPerPixel));
  return 0;
}

}  // namespace
}  // namespace fb

// Exits with 2 for a bad command line, 1 when the image can't be written and 0 otherwise.
int main(int argc, char** argv) {
  fb::Options options;
  if (!fb::parse(argc, argv, options)) {
    fb::usage();
    return 2;
  }
  return fb::run(options);
}

/*
 * Turns the roads JSON into a lane graph in three passes over one LaneGraph: lanes first, then the
 * links between them, then the lights. The order matters, because links and lights name lanes and
 * look them up in the graph. Problems go to the ContentReader as error lines and the passes carry
 * on, so one bad entry costs only itself. The list of graph indices that the first pass returns
 * lets the second match JSON entries to lanes.
 */
#include "content/LaneReader.h"

#include <algorithm>
#include <cstdio>

#include "content/ContentReader.h"

namespace fb {

namespace {
// A lane must start where the one before it ends, or the traffic would jump.
constexpr float kJoinTolerance = 1.0f;

std::string laneWhere(const Lane& lane) {
  return "roads: lane '" + lane.name + "'";
}

std::string metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
  return text;
}

// Counts the points that lie at least 1 mm from the one just before them; the first always counts.
// Two equal points give 1, while A, B, A gives 3, since only neighbours are compared.
int distinctPoints(const std::vector<glm::vec3>& points) {
  int count = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || glm::distance(points[i], points[i - 1]) >= 1e-3f) ++count;
  }
  return count;
}
}  // namespace

std::shared_ptr<const LaneGraph> LaneReader::read(ContentReader& in, const nlohmann::json& roads) {
  auto graph = std::make_shared<LaneGraph>();
  const nlohmann::json& list = in.array(roads, "lanes", "roads");
  std::vector<int> added = lanes(in, list, *graph);
  // Linking waits until every lane is in the graph, so a lane may name one that comes later in the
  // list, and lanes can form a loop.
  links(in, list, added, *graph);
  lights(in, in.array(roads, "lights", "roads", false), *graph);
  if (graph->empty()) return nullptr;
  return graph;
}

std::vector<int> LaneReader::lanes(ContentReader& in, const nlohmann::json& list,
                                   LaneGraph& graph) {
  std::vector<int> added;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& j = list[i];
    std::string where = "roads: lane " + std::to_string(i + 1);
    std::string name = in.text(j, "name", where, "");
    // Each entry gets a slot, -1 until its lane is added, so that added[i] still belongs to
    // list[i] after a drop. links() skips the -1 slots.
    added.push_back(-1);
    if (name.empty()) continue;
    where = "roads: lane '" + name + "'";
    if (graph.find(name) >= 0) {
      in.error(where, "name", "is the name of another lane: this one is dropped");
      continue;
    }
    // The error count taken here shows afterwards whether this lane's own fields gave an error;
    // the later checks run only while it is unchanged, so a lane is not reported twice for one
    // cause.
    int before = in.errors();
    std::vector<glm::vec3> points = in.points(j, "points", where);
    float speed = in.number(j, "speed", where, 0.0f);
    if (in.errors() == before && distinctPoints(points) < 2) {
      in.error(where, "points", "expected at least 2 different [x, y, z] points");
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (in.errors() == before && !(speed > 0.0f)) {
      in.error(where, "speed", "expected metres per second above 0");
    }
    if (in.errors() != before) {
      in.error(where, "", "dropped");
      continue;
    }
    added.back() = graph.addLane(name, points, speed);
  }
  return added;
}

void LaneReader::links(ContentReader& in, const nlohmann::json& list, const std::vector<int>& added,
                       LaneGraph& graph) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (added[i] < 0) continue;
    std::string where = laneWhere(graph.lanes()[static_cast<std::size_t>(added[i])]);
    for (const nlohmann::json& next : in.array(list[i], "next", where, false)) {
      if (!next.is_string()) {
        in.error(where, "next", "expected lane names");
        continue;
      }
      int to = graph.find(next.get<std::string>());
      if (to < 0) {
        in.error(where, "next", "no lane named '" + next.get<std::string>() + "'");
        continue;
      }
      const Lane& from = graph.lanes()[static_cast<std::size_t>(added[i])];
      // Both lanes have points, since lanes() adds none with fewer than two different ones. The
      // distance includes height: an end at z = 10 and a start at z = 10.8 give 0.8 m and are
      // joined, a start at z = 12 gives 2.0 m and is refused.
      float gap = glm::distance(from.points.back(),
                                graph.lanes()[static_cast<std::size_t>(to)].points.front());
      if (gap > kJoinTolerance) {
        in.error(where, "next",
                 "lane '" + next.get<std::string>() + "' starts " + metres(gap) +
                     " from this lane's end");
        continue;
      }
      graph.connect(added[i], to);
    }
  }
}

void LaneReader::lights(ContentReader& in, const nlohmann::json& list, LaneGraph& graph) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string where = "roads: light " + std::to_string(i + 1);
    glm::vec3 position = in.vec3(list[i], "position", where, glm::vec3(0.0f));
    const nlohmann::json& phases = in.array(list[i], "phases", where);
    if (phases.size() < 2) {
      in.error(where, "phases", "expected at least 2 phases: the light is dropped");
      continue;
    }
    std::vector<std::vector<int>> lanes;
    for (std::size_t p = 0; p < phases.size(); ++p) {
      std::string phase = "phase " + std::to_string(p + 1) + ": ";
      // The phase is added before its names are checked, so a malformed one stays as an empty
      // phase and those after it keep their position. The reference holds only for this round, as
      // the next emplace_back may move the vector's elements.
      std::vector<int>& green = lanes.emplace_back();
      if (!phases[p].is_array() || phases[p].size() > ContentReader::kMostEntries) {
        in.error(where, "phases",
                 phase + "expected a list of at most " +
                     std::to_string(ContentReader::kMostEntries) + " lane names");
        continue;
      }
      for (const nlohmann::json& name : phases[p]) {
        int lane = name.is_string() ? graph.find(name.get<std::string>()) : -1;
        if (lane < 0) {
          // The name is printed with dump() because it may be something other than a string.
          in.error(where, "phases", phase + "no lane named " + name.dump());
        } else if (graph.lanes()[static_cast<std::size_t>(lane)].light >= 0 ||
                   std::find(green.begin(), green.end(), lane) != green.end() ||
                   std::any_of(lanes.begin(), lanes.end() - 1, [lane](const std::vector<int>& g) {
                     return std::find(g.begin(), g.end(), lane) != g.end();
                   })) {
          in.error(where, "phases", phase + "lane " + name.dump() + " is under a light already");
        } else {
          green.push_back(lane);
        }
      }
    }
    graph.addLight(position, lanes);
  }
}

}  // namespace fb

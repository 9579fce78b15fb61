#pragma once

// Small hand-made road networks, laid out as the shipped ones are: one lane each way 3.5 m
// either side of a street's centre line, driving on the right, lanes ending 9 m short of a
// junction's centre, connectors joining every way in to every way out but back.

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "traffic/LaneGraph.h"

namespace fb::test {

/// A two-way street along z from -50 to 50, its centre line at x = 0; `swing`: the northbound
/// lane swings out 3.6 m round a stop between z = -6 and 11.5, as the shipped lanes do.
inline LaneGraph straightRoad(bool swing = false) {
  LaneGraph graph;
  std::vector<glm::vec3> north{{3.5f, 0.0f, -50.0f}, {3.5f, 0.0f, 50.0f}};
  if (swing) {
    north = {{3.5f, 0.0f, -50.0f}, {3.5f, 0.0f, -6.0f}, {7.1f, 0.0f, 0.0f},
             {7.1f, 0.0f, 5.5f},   {3.5f, 0.0f, 11.5f}, {3.5f, 0.0f, 50.0f}};
  }
  graph.addLane("north", north, 12.0f);
  graph.addLane("south", {{-3.5f, 0.0f, 50.0f}, {-3.5f, 0.0f, -50.0f}}, 12.0f);
  return graph;
}

/// Two lanes the same way (north), 3.5 m apart either side of x = 0.
inline LaneGraph oneWayRoad() {
  LaneGraph graph;
  graph.addLane("right", {{1.75f, 0.0f, -50.0f}, {1.75f, 0.0f, 50.0f}}, 12.0f);
  graph.addLane("left", {{-1.75f, 0.0f, -50.0f}, {-1.75f, 0.0f, 50.0f}}, 12.0f);
  return graph;
}

/// The curve from `a` to `b` bending towards `c`, in six points.
inline std::vector<glm::vec3> curve(glm::vec3 a, glm::vec3 c, glm::vec3 b) {
  std::vector<glm::vec3> points;
  for (int i = 0; i <= 5; ++i) {
    float t = static_cast<float>(i) / 5.0f;
    points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
  }
  return points;
}

/// A T junction at the origin: streets south, north and east of it, 60 m long, the three ways
/// in under one light, one phase each.
inline LaneGraph tJunction() {
  LaneGraph g;
  auto lane = [&](const std::string& name, std::vector<glm::vec3> points) {
    return g.addLane(name, points, 10.0f);
  };
  int southIn = lane("S in", {{3.5f, 0, -60}, {3.5f, 0, -9}});
  int southOut = lane("S out", {{-3.5f, 0, -9}, {-3.5f, 0, -60}});
  int northIn = lane("N in", {{-3.5f, 0, 60}, {-3.5f, 0, 9}});
  int northOut = lane("N out", {{3.5f, 0, 9}, {3.5f, 0, 60}});
  int eastIn = lane("E in", {{60, 0, 3.5f}, {9, 0, 3.5f}});
  int eastOut = lane("E out", {{9, 0, -3.5f}, {60, 0, -3.5f}});
  auto link = [&](int from, int to, const std::string& name, glm::vec3 bend) {
    const Lane& a = g.lanes()[static_cast<std::size_t>(from)];
    const Lane& b = g.lanes()[static_cast<std::size_t>(to)];
    int via = lane(name, curve(a.points.back(), bend, b.points.front()));
    g.connect(from, via);
    g.connect(via, to);
  };
  link(southIn, northOut, "S > N", {3.5f, 0, 0});
  link(southIn, eastOut, "S > E", {3.5f, 0, -3.5f});
  link(northIn, southOut, "N > S", {-3.5f, 0, 0});
  link(northIn, eastOut, "N > E", {-3.5f, 0, -3.5f});
  link(eastIn, southOut, "E > S", {-3.5f, 0, 3.5f});
  link(eastIn, northOut, "E > N", {3.5f, 0, 3.5f});
  g.addLight({0, 0, 0}, {{southIn}, {northIn}, {eastIn}});
  return g;
}

/// A ring road round the origin, its centre line 30 m out, a lane each way going round for
/// ever.
inline LaneGraph loopRoad() {
  LaneGraph g;
  auto ring = [](float radius, float turn) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 48; ++i) {
      float a = turn * 6.2831853f * static_cast<float>(i) / 48.0f;
      points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
    }
    return points;
  };
  int outer = g.addLane("outer", ring(33.5f, -1.0f), 12.0f);
  int inner = g.addLane("inner", ring(26.5f, 1.0f), 12.0f);
  g.connect(outer, outer);
  g.connect(inner, inner);
  return g;
}

}  // namespace fb::test

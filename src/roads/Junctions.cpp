/*
 * Works out which sampled lanes cross a junction and what ground each junction covers. Flags are
 * first set on the lanes from the graph's links, then the flagged lanes are gathered into groups
 * by touching ends, and a group becomes a hull with a mean height. The flags are written into the
 * caller's lanes and the grouping reads them, so marking has to come first. `lanes` must match the
 * graph's lanes index for index.
 */
#include "roads/Junctions.h"

#include <numeric>

#include "roads/ConvexHull.h"

namespace fb {

namespace {
// The ends of lanes that the traffic drives on from one to the next lie within a metre of each
// other (the lane reader's rule); connectors sharing an end are one junction.
constexpr float kTouching = 1.5f;
// A longer lane between branches is a road of its own, not a way across a junction.
constexpr float kLongestConnector = 30.0f;

// Follows parents up to the group's representative, pointing each entry it visits at its
// grandparent so later lookups are shorter. With parents 0 to 1 and 1 to 2, looking up 0 sets its
// parent to 2 and returns 2.
int root(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    i = parent[static_cast<std::size_t>(i)] =
        parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
  }
  return i;
}

// Tries the four pairings of ends by flat distance, so height plays no part. Both lanes must have
// points; connectors do, as empty lanes are not marked.
bool touching(const SampledLane& a, const SampledLane& b) {
  for (const glm::vec3& p : {a.points.front(), a.points.back()}) {
    for (const glm::vec3& q : {b.points.front(), b.points.back()}) {
      if (glm::distance(ground(p), ground(q)) <= kTouching) return true;
    }
  }
  return false;
}
}  // namespace

std::vector<Junction> Junctions::find(const LaneGraph& graph, std::vector<SampledLane>& lanes,
                                      float halfWidth) {
  markConnectors(graph, lanes);
  std::vector<Junction> junctions;
  for (std::vector<int>& members : group(lanes)) {
    junctions.push_back(area(lanes, std::move(members), halfWidth));
  }
  return junctions;
}

void Junctions::markConnectors(const LaneGraph& graph, std::vector<SampledLane>& lanes) {
  const std::vector<Lane>& all = graph.lanes();
  // How many lanes lead into each lane, counted up front because a lane lists only the ones it
  // leads to.
  std::vector<int> merging(all.size(), 0);
  for (const Lane& lane : all) {
    for (int next : lane.next) ++merging[static_cast<std::size_t>(next)];
  }
  for (const Lane& lane : all) {
    for (int next : lane.next) {
      SampledLane& to = lanes[static_cast<std::size_t>(next)];
      if (lane.next.size() >= 2 && !to.empty() && to.length() <= kLongestConnector) {
        to.connector = true;
      }
    }
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    SampledLane& lane = lanes[i];
    for (int next : all[i].next) {
      if (merging[static_cast<std::size_t>(next)] >= 2 && !lane.empty() &&
          lane.length() <= kLongestConnector) {
        lane.connector = true;
      }
    }
  }
  // A pass of its own, since it needs the final connector flags. A link between two connectors
  // sets neither flag.
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (int next : all[i].next) {
      SampledLane& from = lanes[i];
      SampledLane& to = lanes[static_cast<std::size_t>(next)];
      if (to.connector && !from.connector) from.intoJunction = true;
      if (from.connector && !to.connector) to.fromJunction = true;
    }
  }
}

std::vector<std::vector<int>> Junctions::group(const std::vector<SampledLane>& lanes) {
  std::vector<int> connectors;
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    if (lanes[i].connector) connectors.push_back(static_cast<int>(i));
  }
  // The union-find works on positions in `connectors`, not on lane indices; the groups handed back
  // hold lane indices.
  std::vector<int> parent(connectors.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t i = 0; i < connectors.size(); ++i) {
    for (std::size_t j = i + 1; j < connectors.size(); ++j) {
      if (touching(lanes[static_cast<std::size_t>(connectors[i])],
                   lanes[static_cast<std::size_t>(connectors[j])])) {
        // If both already share a root, this makes the root its own parent again and changes
        // nothing.
        parent[static_cast<std::size_t>(root(parent, static_cast<int>(i)))] =
            root(parent, static_cast<int>(j));
      }
    }
  }
  std::vector<std::vector<int>> groups;
  std::vector<int> groupOf(connectors.size(), -1);
  for (std::size_t i = 0; i < connectors.size(); ++i) {
    auto r = static_cast<std::size_t>(root(parent, static_cast<int>(i)));
    if (groupOf[r] < 0) {
      groupOf[r] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[static_cast<std::size_t>(groupOf[r])].push_back(connectors[i]);
  }
  return groups;
}

Junction Junctions::area(const std::vector<SampledLane>& lanes, std::vector<int> members,
                         float halfWidth) {
  std::vector<glm::vec2> corners;
  float y = 0.0f;
  std::size_t count = 0;
  for (int index : members) {
    const SampledLane& lane = lanes[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < lane.points.size(); ++i) {
      glm::vec2 p = ground(lane.points[i]);
      // Both edges of the ribbon go in, so the hull covers the connectors' width and not just
      // their centre lines.
      corners.push_back(p + halfWidth * lane.right(i));
      corners.push_back(p - halfWidth * lane.right(i));
      y += lane.points[i].y;
      ++count;
    }
  }
  Junction junction;
  // Only now may the members be moved away: the loop above has finished reading them.
  junction.lanes = std::move(members);
  junction.outline = convexHull(std::move(corners));
  junction.y = count > 0 ? y / static_cast<float>(count) : 0.0f;
  return junction;
}

}  // namespace fb

/*
 * Turns a level's JSON into a RouteSpec, one list after another, with errors that name the entry
 * by its number from 1. Plain placements come straight from the ContentReader; checkpoints,
 * traffic and props have fields of their own and are built here. Coins and diamonds are thinned
 * out together once both are read. A body with a bad kind or size is repaired and kept.
 */
#include "content/RouteReader.h"

#include <algorithm>

#include "content/ContentReader.h"
#include "content/PickUpSpacing.h"

namespace fb {

namespace {
// A prop is named after its kind and number ("Cone3"), so the kind must read as a name.
bool isName(const std::string& kind) {
  // Plain ASCII ranges, so digits, spaces and accented letters are refused whatever the locale;
  // the empty check is needed because all_of is true for an empty string.
  return !kind.empty() && std::all_of(kind.begin(), kind.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}
}  // namespace

RouteSpec RouteReader::read(ContentReader& in, const nlohmann::json& level,
                            const std::string& where) {
  RouteSpec route;
  route.tolls = in.placements(level, "tolls", where, "toll");
  route.washStations = in.placements(level, "washStations", where, "wash station");
  route.repairShops = in.placements(level, "repairShops", where, "repair shop");
  route.checkpoints = checkpoints(in, level, where);
  route.inspections = in.placements(level, "inspections", where, "inspection");
  route.coins = in.placements(level, "coins", where, "coin");
  route.diamonds = in.placements(level, "diamonds", where, "diamond");
  // Must follow both lists, as a diamond is also held against the coins.
  keepPickUpsApart(in, route, where);
  route.moveables = in.placements(level, "moveables", where, "moveable");
  route.landMines = in.placements(level, "landMines", where, "land mine");
  route.traffic = bodies(in, level, "traffic", where, "vehicle", false);
  route.props = bodies(in, level, "props", where, "prop", true);
  return route;
}

// Puts coins and diamonds into one list for PickUpSpacing, then splits the answer again. Coins go
// in first, so where a coin and a diamond touch it is the diamond that is dropped.
void RouteReader::keepPickUpsApart(ContentReader& in, RouteSpec& route, const std::string& where) {
  std::vector<PickUpSpacing::Item> items;
  for (std::size_t i = 0; i < route.coins.size(); ++i) {
    items.push_back({"coin " + std::to_string(i + 1), route.coins[i].position});
  }
  for (std::size_t i = 0; i < route.diamonds.size(); ++i) {
    items.push_back({"diamond " + std::to_string(i + 1), route.diamonds[i].position});
  }
  std::vector<bool> kept = PickUpSpacing::keep(in, items, where);
  // The flags run over the joined list, so `first` is where this list begins in it: with 3 coins,
  // the first diamond's flag is kept[3].
  auto keptOf = [&kept](const std::vector<Placement>& list, std::size_t first) {
    std::vector<Placement> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (kept[first + i]) out.push_back(list[i]);
    }
    return out;
  };
  // Taken before the coins are replaced. If 3 coins shrank to 2, the shorter count would make the
  // first diamond read the last coin's flag.
  std::size_t coins = route.coins.size();
  route.coins = keptOf(route.coins, 0);
  route.diamonds = keptOf(route.diamonds, coins);
}

std::vector<CheckpointSpec> RouteReader::checkpoints(ContentReader& in, const nlohmann::json& level,
                                                     const std::string& where) {
  std::vector<CheckpointSpec> out;
  const nlohmann::json& list = in.array(level, "checkpoints", where, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = where + ": checkpoint " + std::to_string(i + 1);
    // Braces evaluate from left to right, so errors of the checkpoint's own placement come before
    // those of its crash zones.
    out.push_back(CheckpointSpec{in.placement(list[i], at),
                                 in.placements(list[i], "crashZones", at, "crash zone")});
  }
  return out;
}

std::vector<BodySpec> RouteReader::bodies(ContentReader& in, const nlohmann::json& j,
                                          const char* field, const std::string& where,
                                          const std::string& item, bool kinds) {
  std::vector<BodySpec> out;
  const nlohmann::json& list = in.array(j, field, where, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Nothing is skipped, so a body's index in the result matches its number in the file.
    out.push_back(body(in, list[i], where + ": " + item + " " + std::to_string(i + 1), kinds));
  }
  return out;
}

BodySpec RouteReader::body(ContentReader& in, const nlohmann::json& j, const std::string& where,
                           bool kind) {
  BodySpec b;
  if (kind) {
    b.kind = in.text(j, "kind", where, "Prop");
    if (!isName(b.kind)) {
      in.error(where, "kind", "expected a name of letters, such as \"Cone\"");
      b.kind = "Prop";
    }
  }
  b.at = in.placement(j, where);
  b.size = in.vec3(j, "size", where, b.size);
  if (b.size.x <= 0.0f || b.size.y <= 0.0f || b.size.z <= 0.0f) {
    in.error(where, "size", "expected three sizes above 0 [width, height, length]");
    // Raises each side below 0.1 to 0.1 and leaves the others: (2, 0, 0.05) becomes (2, 0.1, 0.1).
    // This happens only when some side is 0 or less.
    b.size = glm::max(b.size, glm::vec3(0.1f));
  }
  return b;
}

}  // namespace fb

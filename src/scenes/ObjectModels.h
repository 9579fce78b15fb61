#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

struct BodySpec;
struct Placement;

/// The model each kind of scene object wears unless its level names another (`"model"` on the
/// object): one table, so a designer finds every default in one place.
class ObjectModels {
 public:
  struct Kind {
    std::string_view kind;
    std::string_view model;
  };
  static const std::vector<Kind>& table();

  /// The kind's model; empty for a kind without one (it keeps its plain look).
  static std::string of(std::string_view kind);
  /// The model the level names for the object, else its kind's.
  static std::string of(const Placement& at, std::string_view kind);
  /// The kind of car a traffic vehicle of that size is: small cars take turns by `index`
  /// between hatchbacks and saloons, long ones are vans, tall long ones lorries.
  static std::string_view trafficKind(const glm::vec3& size, std::size_t index);
};

}  // namespace fb

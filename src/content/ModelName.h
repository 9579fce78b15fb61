#pragma once

#include <filesystem>
#include <string>

namespace fb {

/// The models a content file may name: the `.glb` files of the shipped `models/` folder, by
/// their file name without the extension ("bus_city_hopper").
class ModelName {
 public:
  /// Every bus wears this one unless its entry names another.
  static constexpr const char* kDefaultBus = "bus_city_hopper";

  static std::filesystem::path dir();
  /// Whether `name` is a model of that folder (listed once, on first use).
  static bool exists(const std::string& name);
};

}  // namespace fb

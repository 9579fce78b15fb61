#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/Model.h"

namespace fb {

class Log;

/// The models of one folder by name, each read once: `get("bus_city")` reads
/// `FOLDER/bus_city.glb` the first time and hands back the same model every time after, a
/// stand-in one included (its error line written once). A name is a file's stem, never a path:
/// one with a path separator or `..` is refused. Main thread only.
class ModelLibrary {
 public:
  ModelLibrary(std::filesystem::path folder, Log& log);

  const Model& get(const std::string& name);
  std::size_t size() const { return models_.size(); }

 private:
  static bool isName(const std::string& name);

  std::filesystem::path folder_;
  Log& log_;
  // Held apart from the table, so a model stays where it is as the table grows.
  std::unordered_map<std::string, std::unique_ptr<const Model>> models_;
};

}  // namespace fb

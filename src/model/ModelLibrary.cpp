/*
 * Looks a name up in its table and, on a miss, loads or refuses it and stores the outcome under
 * that name, so a failure is kept like a success and not tried again.
 */
#include "model/ModelLibrary.h"

#include <utility>

#include "engine/Log.h"
#include "model/ModelLoader.h"

namespace fb {

ModelLibrary::ModelLibrary(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log) {}

bool ModelLibrary::isName(const std::string& name) {
  // The length of 3 takes in the NUL, where a plain literal would end.
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

const Model& ModelLibrary::get(const std::string& name) {
  auto known = models_.find(name);
  if (known != models_.end()) return *known->second;
  Model model;
  if (isName(name)) {
    model = ModelLoader::load(folder_ / (name + ".glb"), log_);
  } else {
    log_.error("model '" + name + "': a model is named by its file's stem, not a path: a grey " +
               "box stands in");
    model = Model::standIn();
  }
  return *models_.emplace(name, std::make_unique<const Model>(std::move(model))).first->second;
}

}  // namespace fb

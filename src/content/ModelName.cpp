/*
 * Answers whether a model name exists by looking it up in a set of file stems, built on the first
 * query and kept until the program ends.
 */
#include "content/ModelName.h"

#include <set>
#include <system_error>

#include "content/GameContent.h"

namespace fb {

namespace {
std::set<std::string> listed(const std::filesystem::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty set instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".glb") names.insert(entry.path().stem().string());
  }
  return names;
}
}  // namespace

std::filesystem::path ModelName::dir() {
  return GameContent::defaultDir() / "models";
}

bool ModelName::exists(const std::string& name) {
  static const std::set<std::string> names = listed(dir());
  return names.count(name) > 0;
}

}  // namespace fb

#include "model/ModelLoader.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "model/GltfConverter.h"
#include "model/GltfParser.h"
#include "model/ModelFault.h"
#include "model/ModelFile.h"

namespace fb {

namespace {
constexpr const char* kStandsIn = ": a grey box stands in";
}  // namespace

Model ModelLoader::load(const std::filesystem::path& file, Log& log) {
  std::string bytes;
  std::string problem;
  if (!ModelFile::read(file, kMostBytes, bytes, problem)) {
    log.error(file.string() + ": cannot be read (" + problem + ")" + kStandsIn);
    return Model::standIn();
  }
  return parse(bytes, file.stem().string(), file.string(), log);
}

Model ModelLoader::parse(std::string_view bytes, std::string name, const std::string& label,
                         Log& log) {
  std::vector<std::string> notes;
  try {
    // `load` has held its file to this limit already; this check serves callers who bring their
    // own bytes.
    if (bytes.size() > kMostBytes) {
      throw ModelFault("is larger than " + std::to_string(kMostBytes >> 20) + " MiB");
    }
    const tinygltf::Model gltf = GltfParser::parse(bytes);
    Model model = GltfConverter(gltf, notes).convert(std::move(name));
    // Written once conversion has succeeded, so a fault midway leaves its own line alone.
    for (const std::string& note : notes) log.error(label + ": " + note);
    return model;
  } catch (const ModelFault& fault) {
    // Caught first, since a ModelFault is a std::exception too.
    log.error(label + ": " + fault.what() + kStandsIn);
  } catch (const std::exception& e) {
    // tinygltf's JSON reader throws on what it cannot parse; memory can run out.
    log.error(label + ": cannot be read (" + e.what() + ")" + kStandsIn);
  }
  return Model::standIn();
}

}  // namespace fb

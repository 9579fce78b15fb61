#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace fb {

class Log;

/// Reads one glTF model (GLB or glTF's JSON with its data inside) into a `Model` in the
/// engine's axes. It always hands back a model: what makes the file unusable is one error line
/// naming it, and the stand-in box; what leaves out a part (a primitive of lines, an image) is a
/// line of its own and the rest read.
class ModelLoader {
 public:
  /// Larger than this, a file is refused before it is read.
  static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

  /// The model in `file`, named by the file's stem (`bus_city` for `bus_city.glb`).
  static Model load(const std::filesystem::path& file, Log& log);
  /// The same from bytes already read; `label` names them in the lines, as a path would.
  static Model parse(std::string_view bytes, std::string name, const std::string& label, Log& log);
};

}  // namespace fb

#include "content/ComfortFile.h"

#include "content/ContentReader.h"

namespace fb {

namespace {
void limit(ContentReader& in, const nlohmann::json& j, const char* field, float& value) {
  float read = in.number(j, field, "", value, false);
  if (read > 0.0f) {
    value = read;
  } else {
    in.error("", field, "expected a number above 0; " + std::to_string(value) + " stands");
  }
}
}  // namespace

ComfortSpec ComfortFile::load(const std::filesystem::path& file, Log& log) {
  ComfortSpec spec;
  ContentReader in(log, file);
  if (auto j = in.parse()) {
    limit(in, *j, "braking", spec.braking);
    limit(in, *j, "starting", spec.starting);
    limit(in, *j, "turning", spec.turning);
    limit(in, *j, "atSpeed", spec.atSpeed);
    limit(in, *j, "smoothing", spec.smoothing);
    limit(in, *j, "jolt", spec.jolt);
  }
  return spec;
}

}  // namespace fb

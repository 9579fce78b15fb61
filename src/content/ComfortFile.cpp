/*
 * Overlays the comfort JSON on the default limits, one field at a time, so a file may give just
 * the limits it changes.
 */
#include "content/ComfortFile.h"

#include "content/ContentReader.h"

namespace fb {

namespace {
void limit(ContentReader& in, const nlohmann::json& j, const char* field, float& value) {
  // The value already held is the fallback, so an absent field leaves it as it was without an
  // error line; 0 itself is refused below.
  float read = in.number(j, field, "", value, false);
  if (read > 0.0f) {
    value = read;
  } else {
    in.error("", field, "expected a number above 0; " + std::to_string(value) + " stands");
  }
}
}  // namespace

ComfortLimits ComfortFile::load(const std::filesystem::path& file, Log& log) {
  ComfortLimits limits;
  ContentReader in(log, file);
  if (auto j = in.parse()) {
    limit(in, *j, "braking", limits.braking);
    limit(in, *j, "starting", limits.starting);
    limit(in, *j, "turning", limits.turning);
    limit(in, *j, "atSpeed", limits.atSpeed);
    limit(in, *j, "smoothing", limits.smoothing);
    limit(in, *j, "jolt", limits.jolt);
  }
  return limits;
}

}  // namespace fb

#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/GlbBuilder.h"
#include "model/Model.h"
#include "model/ModelLoader.h"

namespace fb::test {

/// The file's bytes loaded as `test.glb`.
inline Model load(const std::string& bytes, Log& log) {
  return ModelLoader::parse(bytes, "test", "test.glb", log);
}

inline std::vector<std::string> errors(const Log& log) {
  std::vector<std::string> out;
  for (const LogLine& line : log.lines()) {
    if (line.level == LogLine::Level::Error) out.push_back(line.text);
  }
  return out;
}

/// One triangle facing +z in one node: the smallest model that reads.
inline GlbBuilder oneTriangle() {
  GlbBuilder b;
  b.node("Body", b.triangle("body"));
  return b;
}

}  // namespace fb::test

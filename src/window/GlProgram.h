#pragma once

#include <string>

namespace fb {

/// A linked OpenGL shader program; throws std::runtime_error with the driver's log when its
/// sources do not compile or link. `defines` go after the version line (`#define SHADOWS\n`).
class GlProgram {
 public:
  GlProgram(const char* vertex, const char* fragment, const std::string& defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned id() const { return program_; }
  int uniform(const char* name) const;
  void use() const;

 private:
  unsigned program_ = 0;
};

}  // namespace fb

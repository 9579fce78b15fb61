/*
 * Builds a program in one constructor: compile both shaders, link them, then let the shaders go. A
 * failing step deletes what was created so far before it throws, as the destructor does not run
 * for a constructor that throws.
 */
#include "window/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace fb {

namespace {
constexpr const char* kVersion = "#version 330 core\n";

unsigned compile(GLenum kind, const char* source, const std::string& defines) {
  unsigned shader = glCreateShader(kind);
  // GLSL wants the version line first, so the defines follow as a separate string. They must end
  // in a newline, or the source's first line would run on from the last define.
  const char* parts[] = {kVersion, defines.c_str(), source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("scene shader: ") + log);
  }
  return shader;
}
}  // namespace

GlProgram::GlProgram(const char* vertex, const char* fragment, const std::string& defines) {
  unsigned v = compile(GL_VERTEX_SHADER, vertex, defines);
  unsigned f = 0;
  try {
    f = compile(GL_FRAGMENT_SHADER, fragment, defines);
  } catch (...) {
    glDeleteShader(v);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, v);
  glAttachShader(program_, f);
  glLinkProgram(program_);
  // An attached shader is only flagged here and goes away with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  int ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("scene shader: ") + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

int GlProgram::uniform(const char* name) const {
  // Gives -1 for a name that is not an active uniform.
  return glGetUniformLocation(program_, name);
}

void GlProgram::use() const {
  glUseProgram(program_);
}

}  // namespace fb

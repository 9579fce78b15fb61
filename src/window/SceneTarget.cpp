/*
 * Keeps a framebuffer with a colour and a depth renderbuffer, made at the first bind and remade
 * whenever a bind asks for another size. Drawing goes between bind and present, which copies the
 * colour out and leaves framebuffer 0 bound.
 */
#include "window/SceneTarget.h"

#include <epoxy/gl.h>

namespace fb {

SceneTarget::~SceneTarget() {
  release();
}

void SceneTarget::release() {
  // The framebuffer's name stands for the whole set: at 0 there is nothing to delete, so a second
  // release is harmless.
  if (framebuffer_ == 0) return;
  glDeleteRenderbuffers(2, buffers_);
  glDeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = 0;
  buffers_[0] = buffers_[1] = 0;
  size_ = glm::ivec2(0);
}

void SceneTarget::bind(glm::ivec2 size) {
  if (size != size_) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, buffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, holds_ == Holds::Ids ? GL_R32UI : GL_RGBA8, size.x,
                          size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// For colour targets only: GL refuses a linear blit from an integer buffer such as the ids'.
void SceneTarget::present(glm::ivec2 viewport) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, viewport.x, viewport.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace fb

/*
 * Holds SDL's video, one window and its GL context for as long as the object lives. open starts
 * them in that order and, when a step fails, undoes the earlier ones and returns null, so an
 * object exists only with all three in place. After that, swap leaves the pacing to the swap
 * interval or, with the offscreen driver, waits on a GPU fence kept in inFlight_.
 */
#include "window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/Log.h"

namespace fb {

namespace {
void requestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// In nanoseconds, the unit of glClientWaitSync's timeout: the wait for a frame ends after a second
// even if the GPU has not finished it.
constexpr GLuint64 kOneSecond = 1000000000;

std::unique_ptr<GameWindow> fail(Log& log, const std::string& what) {
  log.error("window: " + what + ": " + SDL_GetError());
  return nullptr;
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options, Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    return fail(log, "no display");
  }
  // SDL uses these attributes when it makes the window and the context, so they must be set before
  // both.
  requestCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, flags);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return fail(log, "cannot open a window");
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return fail(log, "no OpenGL 3.3 core context");
  }
  SDL_GL_MakeCurrent(window, context);
  // The constructor is private, so std::make_unique could not call it.
  auto opened = std::unique_ptr<GameWindow>(new GameWindow(window, context));
  opened->setVsync(options.vsync);
  glm::ivec2 size = opened->drawableSize();
  log.info("window: " + std::to_string(size.x) + "x" + std::to_string(size.y) + " on " +
           opened->driver());
  return opened;
}

GameWindow::~GameWindow() {
  // The fence belongs to the context, so it goes first, then the context, then the window.
  if (inFlight_) glDeleteSync(static_cast<GLsync>(inFlight_));
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

glm::ivec2 GameWindow::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

bool GameWindow::fullscreen() const {
  // SDL's desktop flag contains the plain fullscreen bit, so either kind of full screen counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::setSize(glm::ivec2 size) {
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Adaptive sync first, plain vsync where the driver has none of it.
void GameWindow::setVsync(bool on) {
  if (on && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!on) SDL_GL_SetSwapInterval(0);
}

// The offscreen driver shows nothing, so its swap paces nothing: a software renderer would queue
// frame after frame, then stall for a second to catch up. There a frame waits for the one before
// it, so the next is made while this one is drawn.
void GameWindow::swap() {
  if (offscreen_) {
    // This fence marks the end of the current frame, but the wait below is on the one before: the
    // third swap waits for frame 2 and leaves frame 3 in flight.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (inFlight_) {
      glClientWaitSync(static_cast<GLsync>(inFlight_), GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
      glDeleteSync(static_cast<GLsync>(inFlight_));
    }
    inFlight_ = drawn;
  }
  SDL_GL_SwapWindow(window_);
}

std::string GameWindow::driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  // SDL gives null when no video driver is running, and a std::string must not be built from null.
  return name ? name : "?";
}

}  // namespace fb

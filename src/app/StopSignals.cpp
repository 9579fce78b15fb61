/*
 * Turns stop signals into a number the frame loop can poll: 0 until one comes, and a later one of
 * another kind replaces it.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace fb {

namespace {

volatile std::sig_atomic_t g_received = 0;

void note(int signal) {
  g_received = signal;
}

void handle(int signal) {
  struct sigaction old {};
  if (sigaction(signal, nullptr, &old) != 0) return;
  // An ignored SIGINT or SIGHUP is left so; SIGTERM is caught even when ignored.
  if (old.sa_handler == SIG_IGN && signal != SIGTERM) return;
  struct sigaction action {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second one is not caught
  sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::install() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) handle(signal);
}

std::optional<std::string> StopSignals::received() {
  switch (g_received) {
    case 0:
      return std::nullopt;
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return "SIGHUP";
  }
}

}  // namespace fb

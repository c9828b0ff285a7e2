#include "engine/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void NoteQuitSignal(int signal) { received = signal; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // The default comes back after the first signal, so a second one ends a game that hangs.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int QuitSignal() { return received; }

int QuitExitCode() {
  constexpr int SignalExitBase = 128;
  const int signal = QuitSignal();
  return signal == 0 ? 0 : SignalExitBase + signal;
}

}  // namespace engine

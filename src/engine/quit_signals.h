#pragma once

namespace engine {

// Ctrl-C (SIGINT) and SIGTERM ask the game to quit instead of ending it on the spot: the handlers only
// note the signal, which is all a handler may safely do, and the main loop sees it before its next
// frame and leaves by its normal way out, which saves the game. A second signal of the same kind ends
// the process at once, for a game that no longer reaches its loop.
void CatchQuitSignals();

// The quit signal received since CatchQuitSignals (SIGINT or SIGTERM), or 0.
int QuitSignal();
// The exit code of a game that quit: 0, or 128 + the quit signal, as a shell reports a process that
// signal ended (130 after Ctrl-C), so a caller still learns the run was cut short.
int QuitExitCode();

}  // namespace engine

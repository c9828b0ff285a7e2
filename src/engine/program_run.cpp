/*
 * Starts a child process, collects its error output through a pipe and reports how it ended.
 * RunProgram spawns the child with standard error sent into the pipe, closes its own write end,
 * drains the read end and only then waits. Waiting first could hang both sides, with the child
 * blocked on a full pipe that nobody reads.
 */
#include "engine/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/format.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMostErrorOutput = 4096;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Reads the pipe to its end, keeping the first kMostErrorOutput bytes, so that a talkative program
// never blocks on a full pipe.
std::string Drain(int fd) {
  std::string kept;
  std::array<char, 512> chunk{};
  for (;;) {
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return kept;
    // Past the limit, chunks are still read but dropped; with 4000 bytes kept, a chunk of 512 adds
    // only its first 96.
    if (kept.size() < kMostErrorOutput) {
      kept.append(chunk.data(), std::min(static_cast<std::size_t>(got), kMostErrorOutput - kept.size()));
    }
  }
}

}  // namespace

ProgramOutcome RunProgram(const std::vector<std::string>& arguments) {
  ProgramOutcome outcome;
  if (arguments.empty()) {
    outcome.failure = "no program was named";
    return outcome;
  }
  int ends[2];
  // Close-on-exec keeps both ends out of the child; the dup2 action below makes a copy without
  // that flag, so only standard error stays open there.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    outcome.failure = Format("cannot make a pipe for {0}: {1}", arguments[0], std::strerror(errno));
    return outcome;
  }
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDERR_FILENO);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns its error number, so the message below uses spawned and not errno.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, Drain would never see the end of the pipe.
  writeEnd.Close();
  if (spawned != 0) {
    outcome.failure = Format("cannot start {0}: {1}", arguments[0], std::strerror(spawned));
    return outcome;
  }
  outcome.started = true;
  outcome.errorOutput = Drain(readEnd.get());
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      // Here started stays true and exitCode stays -1, so succeeded() is false.
      outcome.failure = Format("lost {0}: {1}", arguments[0], std::strerror(errno));
      return outcome;
    }
  }
  if (WIFEXITED(status)) {
    outcome.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.failure = Format("{0} was ended by signal {1}", arguments[0], WTERMSIG(status));
  }
  return outcome;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// How a program run by RunProgram ended.
struct ProgramOutcome {
  bool started = false;     // false: it could not be started (not installed, say); see failure
  int exitCode = -1;        // its exit status when it ended by itself; -1 otherwise
  std::string failure{};    // why it did not start or end by itself; empty when it exited
  std::string errorOutput{};  // what it wrote to its standard error, the first few kilobytes

  // Started and exited with status 0.
  bool succeeded() const { return started && exitCode == 0; }
};

// Runs a program found on PATH with its arguments passed as a list, never through a shell, so no
// text in them is read as a command; waits for it to end. arguments[0] is the program's name.
// Standard input and output are /dev/null; the environment is this process's.
ProgramOutcome RunProgram(const std::vector<std::string>& arguments);

// RunProgram, or a stand-in that records the arguments (tests).
using ProgramRunner = std::function<ProgramOutcome(const std::vector<std::string>& arguments)>;

}  // namespace engine

#pragma once

// Marks the C calls the game must not make, each with the engine's replacement in the message.
// The build forces it into every project file ("-include engine/banned.h", squadron_ban_calls in
// CMakeLists.txt) and makes a use of what it marks an error:
//   error: 'int rand()' is deprecated: use engine::Random (the run's seeded source)
// The engine's own backends are the one place these calls belong and are compiled without it.

#include <cstdio>
#include <cstdlib>

// No exception specifications: a redeclaration may leave them out, and C libraries differ in
// whether they give them.
extern "C" {
[[deprecated("use engine::Random (the run's seeded source)")]] int rand();
[[deprecated("use engine::Random (the run's seeded source)")]] void srand(unsigned seed);
[[deprecated("use engine::LogInfo and friends (engine/log.h)")]] int printf(const char* format, ...);
[[deprecated("use engine::Settings (engine/settings.h)")]] char* getenv(const char* name);
[[deprecated("use engine::DataFiles for game data, engine::Preferences for saved state")]] FILE* fopen(
    const char* path, const char* mode);
}

// The standard library's own names for them were declared before the marks above, and clang does
// not carry a later mark back to them: declaring them again makes std::rand as banned as ::rand.
namespace std {
using ::fopen;
using ::getenv;
using ::printf;
using ::rand;
using ::srand;
}  // namespace std

#pragma once

// Marks the C calls the game must not make, each with the engine's replacement in the message.
// Include it last in a game .cpp, or force it into every file with the compiler flag
// "-include engine/banned.h" (it works first as well as last). A call is a deprecation warning,
// which the project's warnings-as-errors build turns into an error:
//   error: 'int rand()' is deprecated: use engine::Random (the run's seeded source)
// The engine's own backends are the one place these calls belong and do not include it.

#include <cstdio>
#include <cstdlib>

extern "C" {
[[deprecated("use engine::Random (the run's seeded source)")]] int rand() noexcept;
[[deprecated("use engine::Random (the run's seeded source)")]] void srand(unsigned seed) noexcept;
[[deprecated("use engine::LogInfo and friends (engine/log.h)")]] int printf(const char* format, ...);
[[deprecated("use engine::Settings (engine/settings.h)")]] char* getenv(const char* name) noexcept;
[[deprecated("use engine::DataFiles for game data, engine::Preferences for saved state")]] FILE* fopen(
    const char* path, const char* mode);
}

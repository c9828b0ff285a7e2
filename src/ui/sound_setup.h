#pragma once

namespace engine {
class AudioDevice;
class Engine;
}  // namespace engine

// The sound service of the session, which lives across scenes: the SoundManager playing on audio,
// with every synthesised clip registered. Set it up after the saved game is loaded, whose sound and
// music switches it applies.
void SetUpSound(engine::Engine& engine, engine::AudioDevice& audio);

/*
 * Builds one object that carries the SoundManager and a register filled with the synthesised
 * clips.
 */
#include "ui/sound_setup.h"

#include <utility>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "ui/sound_clips.h"
#include "ui/sound_manager.h"
#include "ui/sound_register.h"

void SetUpSound(engine::Engine& engine, engine::AudioDevice& audio) {
  engine::GameObject& sound = engine::CreateObject(engine, "SoundManager");
  sound.AddComponent<SoundManager>(audio);
  SoundClipSet clips = MakeSoundClips();
  // Added after the manager, which its OnEnable looks up; automaticClear stays false.
  sound.AddComponent<SoundRegister>(std::move(clips.soundItems), std::move(clips.musicItems));
}

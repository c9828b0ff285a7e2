#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/subscription.h"
#include "foundation/audio_enums.h"
#include "foundation/singleton.h"

namespace engine {
class AudioDevice;
class Mixer;
enum class AudioChannel : std::uint8_t;
struct Clip;
}  // namespace engine
struct SoundProperties;
struct MusicProperties;

// The game's audio service on the device's two channels: one-shot sounds overlap on the sound
// channel, one music track plays on the music channel. Each id has a list of clip variants and a
// play picks one of them at random. The saved switches (Contains::IsSoundOn, IsMusicOn) are
// applied when it is created and when the application returns from the background; a switched-off
// channel keeps playing muted, so turning it back on needs no restart.
//
// Fades run on the audio output's own time, so the game's time scale (0 while paused) does not
// slow them. The manager lives across scene loads.
class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr float SoundVolume = 0.7f;  // the sound channel's volume when on, 0..1
  static constexpr float MusicVolume = 1.0f;  // the music channel's volume when on, 0..1
  static constexpr float FadeSeconds = 0.5f;  // every fade, in real seconds

  // `device` must outlive the manager. `random` picks among an id's variants; nullptr gives the
  // manager its own seeded source, so that the game's draws do not depend on what is heard.
  explicit SoundManager(engine::AudioDevice& device, engine::Random* random = nullptr);

  // Singleton set-up, listens for pause and resume, then applies the saved switches with fading.
  void Awake() override;
  void OnDestroy() override;
  // Moves a silent device on by the real frame time and starts a music change whose fade-out ended.
  void Update() override;

  // Adds the row's clip to its id's variants.
  void RegisterSound(const SoundProperties& row);
  // Takes one entry of the row's clip out of its id's variants.
  void RemoveSound(const SoundProperties& row);
  void RegisterMusic(const MusicProperties& row);
  void RemoveMusic(const MusicProperties& row);

  // Plays one random variant of the id once, over the sounds already playing. Returns the clip
  // started, or nullptr when the id has none.
  const engine::Clip* PlaySound(AudioEnums::SoundId soundId);
  // Switches the music to a random variant of the id: fades out, starts it (looping when IsLoop)
  // and fades in. The track already playing carries on untouched when it is the one picked and
  // IsReset is false. Nothing happens for an id without clips.
  void PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset);
  // Fades the music out, then stops it; a change on its way is dropped.
  void StopMusic();

  // Switches a channel on (to its volume) or off (to 0, then muted), fading when IsUseAnimation.
  void EnableSound(bool IsUseAnimation);
  void DisableSound(bool IsUseAnimation);
  void EnableMusic(bool IsUseAnimation);
  void DisableMusic(bool IsUseAnimation);
  // On or off with fading, as the settings toggles do.
  void SetStateSound(bool isEnable);
  void SetStateMusic(bool isEnable);
  // Going to the background fades both channels out; coming back restores the saved switches.
  void PauseStateSound(bool pauseStatus);

  // How many variants the id has (a clip registered twice counts twice).
  int SoundCount(AudioEnums::SoundId soundId) const;
  int MusicCount(AudioEnums::MusicId musicId) const;

 private:
  using ClipList = std::vector<std::shared_ptr<const engine::Clip>>;
  struct MusicChange {
    std::shared_ptr<const engine::Clip> clip;
    bool loop = false;
  };

  // One of the clips, drawing only when there is a choice; nullptr for none.
  std::shared_ptr<const engine::Clip> PickClip(const ClipList& clips);
  // Starts the waiting music change at the current volume, leaving the volume to the caller.
  void StartMusicChange(engine::Mixer& mixer);
  // A change waiting for its fade-out starts at once, so that a new fade cannot lose it.
  void SettleMusicChange(engine::Mixer& mixer);
  void SwitchChannel(engine::AudioChannel channel, bool on, bool IsUseAnimation);

  engine::AudioDevice& Device_;
  std::optional<engine::SeededRandom> OwnRandom_;
  engine::Random* Random_;
  std::map<AudioEnums::SoundId, ClipList> SoundDictionary_;
  std::map<AudioEnums::MusicId, ClipList> MusicDictionary_;
  std::optional<MusicChange> PendingMusic_;  // the music that starts when the fade-out ends
  bool IsMusicEnabled_ = true;
  engine::Subscription PauseListener_;  // last, so that it goes before what the handler reads
};

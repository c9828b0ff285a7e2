/*
 * Keeps a list of clips per id and turns play, stop and switch calls into operations on the
 * device's mixer, which each call reaches through Device_.Lock(). Changing the music takes two
 * steps: PlayMusic starts a fade-out and leaves the clip in PendingMusic_, and Update starts that
 * clip once the fade has ended. A call that begins another music fade must therefore first start
 * or drop the waiting change. The private helpers take the caller's locked mixer, so that swapping
 * the track and setting the volume happen under one lock.
 */
#include "ui/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/time.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "ui/sound_properties.h"

namespace {

using engine::AudioChannel;

// Fixed, so that every run hears the same sequence of variants.
constexpr std::uint64_t VariantSeed = 0x5E1EC7;

template <class Id, class ClipList>
void AddClip(std::map<Id, ClipList>& dictionary, Id id, const std::shared_ptr<const engine::Clip>& clip) {
  // A null clip is skipped, so the lists hold real clips only; the first clip of an id creates its
  // list.
  if (clip != nullptr) dictionary[id].push_back(clip);
}

template <class Id, class ClipList>
void RemoveClip(std::map<Id, ClipList>& dictionary, Id id, const std::shared_ptr<const engine::Clip>& clip) {
  const auto found = dictionary.find(id);
  if (found == dictionary.end()) return;
  ClipList& clips = found->second;
  const auto at = std::find(clips.begin(), clips.end(), clip);
  // Takes out the first match only, so a clip registered twice needs two removals. The list may
  // stay behind empty, which PickClip allows for.
  if (at != clips.end()) clips.erase(at);
}

template <class Id, class ClipList>
int CountClips(const std::map<Id, ClipList>& dictionary, Id id) {
  const auto found = dictionary.find(id);
  return found == dictionary.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace

SoundManager::SoundManager(engine::AudioDevice& device, engine::Random* random) : Device_(device), Random_(random) {
  // Random_ points into OwnRandom_ here, so OwnRandom_ must not be reset or replaced while the
  // manager lives.
  if (Random_ == nullptr) Random_ = &OwnRandom_.emplace(VariantSeed);
  // Created with the first scene, it serves every later one.
  IsPersistent_ = true;
}

void SoundManager::Awake() {
  Singleton::Awake();
  // A duplicate must not subscribe or switch the channels, which belong to the instance.
  if (!IsInstance()) return;
  PauseListener_ = ApplicationManager::OnApplicationPauseChanged.Subscribe<&SoundManager::PauseStateSound>(this);
  SetStateSound(Contains::IsSoundOn());
  SetStateMusic(Contains::IsMusicOn());
}

void SoundManager::OnDestroy() {
  if (IsInstance()) {
    // Nothing controls the channels any more: leave the device quiet.
    auto mixer = Device_.Lock();
    mixer->StopMusic();
    mixer->StopSounds();
  }
  Singleton::OnDestroy();
}

void SoundManager::Update() {
  if (!IsInstance()) return;  // a duplicate on its way out
  // Runs before the early returns below, because fades need the time even when no music change
  // waits.
  Device_.Update(time().unscaledDeltaTime);
  if (!PendingMusic_) return;
  auto mixer = Device_.Lock();
  if (mixer->IsFading(AudioChannel::Music)) return;
  // The fade-out has brought the volume to 0, so the new clip starts silent and rises from there.
  StartMusicChange(*mixer);
  mixer->FadeTo(AudioChannel::Music, MusicVolume, FadeSeconds);
}

void SoundManager::RegisterSound(const SoundProperties& row) { AddClip(SoundDictionary_, row.SoundId, row.AudioClip); }
void SoundManager::RemoveSound(const SoundProperties& row) { RemoveClip(SoundDictionary_, row.SoundId, row.AudioClip); }
void SoundManager::RegisterMusic(const MusicProperties& row) { AddClip(MusicDictionary_, row.MusicId, row.AudioClip); }
void SoundManager::RemoveMusic(const MusicProperties& row) { RemoveClip(MusicDictionary_, row.MusicId, row.AudioClip); }

int SoundManager::SoundCount(AudioEnums::SoundId soundId) const { return CountClips(SoundDictionary_, soundId); }
int SoundManager::MusicCount(AudioEnums::MusicId musicId) const { return CountClips(MusicDictionary_, musicId); }

std::shared_ptr<const engine::Clip> SoundManager::PickClip(const ClipList& clips) {
  if (clips.empty()) return nullptr;
  if (clips.size() == 1) return clips.front();
  // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
  return clips[static_cast<std::size_t>(Random_->Range(0, static_cast<int>(clips.size())))];
}

const engine::Clip* SoundManager::PlaySound(AudioEnums::SoundId soundId) {
  const auto found = SoundDictionary_.find(soundId);
  if (found == SoundDictionary_.end()) return nullptr;
  std::shared_ptr<const engine::Clip> clip = PickClip(found->second);
  // Taken before the move empties clip. The caller gets a pointer without ownership; the
  // registered list still holds the clip.
  const engine::Clip* started = clip.get();
  if (clip != nullptr) Device_.Lock()->PlaySound(std::move(clip));
  return started;
}

void SoundManager::PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset) {
  auto mixer = Device_.Lock();
  // Finish what runs: a change on its way starts now, at the volume its fade-in would reach.
  if (PendingMusic_) {
    StartMusicChange(*mixer);
    mixer->SetVolume(AudioChannel::Music, MusicVolume);
  } else {
    mixer->CompleteFade(AudioChannel::Music);
  }
  const auto found = MusicDictionary_.find(musicId);
  // By now an earlier change has already been started, even when this id turns out to be unknown.
  if (found == MusicDictionary_.end()) return;
  std::shared_ptr<const engine::Clip> clip = PickClip(found->second);
  if (clip == nullptr) return;
  // A stopped track counts as no track, so that asking for music after StopMusic is heard.
  const engine::Clip* current = mixer->Music();
  // Compares names, so another variant of the same id counts as a different track. Asking twice
  // within the half-second fade for an id with one variant starts the waiting clip above, finds it
  // current here and returns.
  if (current != nullptr && !IsReset && mixer->IsMusicPlaying() && current->name == clip->name) return;
  mixer->FadeTo(AudioChannel::Music, 0, FadeSeconds);
  PendingMusic_ = MusicChange{.clip = std::move(clip), .loop = IsLoop};
}

void SoundManager::StopMusic() {
  auto mixer = Device_.Lock();
  // Left in place, the change would be started by Update as soon as this fade-out ended.
  PendingMusic_.reset();
  mixer->FadeTo(AudioChannel::Music, 0, FadeSeconds, engine::FadeEnd::Stop);
  // The stop replaces a switch-off fade, whose mute must not be lost.
  if (!IsMusicEnabled_) mixer->SetMuted(AudioChannel::Music, true);
}

void SoundManager::StartMusicChange(engine::Mixer& mixer) {
  // Needs a waiting change. The clip is moved out, so the reset has to follow before Update looks
  // again.
  mixer.PlayMusic(std::move(PendingMusic_->clip), PendingMusic_->loop);
  PendingMusic_.reset();
}

void SoundManager::SettleMusicChange(engine::Mixer& mixer) {
  if (PendingMusic_) StartMusicChange(mixer);
}

void SoundManager::SwitchChannel(AudioChannel channel, bool on, bool IsUseAnimation) {
  auto mixer = Device_.Lock();
  const bool music = channel == AudioChannel::Music;
  if (music) {
    // Still waiting, the change would later make Update fade the music up to MusicVolume, even
    // after a switch-off.
    SettleMusicChange(*mixer);
    IsMusicEnabled_ = on;
  }
  // Keeps the mute at the end of an earlier switch-off fade from landing after the channel is back
  // on.
  mixer->StopFade(channel);
  if (on) {
    mixer->SetMuted(channel, false);
    const float volume = music ? MusicVolume : SoundVolume;
    if (IsUseAnimation) {
      mixer->FadeTo(channel, volume, FadeSeconds);
    } else {
      mixer->SetVolume(channel, volume);
    }
  } else if (IsUseAnimation) {
    // The mute waits for the end of the fade; set now, it would cut the fade-out short.
    mixer->FadeTo(channel, 0, FadeSeconds, engine::FadeEnd::Mute);
  } else {
    mixer->SetMuted(channel, true);
    mixer->SetVolume(channel, 0);
  }
}

void SoundManager::EnableSound(bool IsUseAnimation) { SwitchChannel(AudioChannel::Sound, true, IsUseAnimation); }
void SoundManager::DisableSound(bool IsUseAnimation) { SwitchChannel(AudioChannel::Sound, false, IsUseAnimation); }
void SoundManager::EnableMusic(bool IsUseAnimation) { SwitchChannel(AudioChannel::Music, true, IsUseAnimation); }
void SoundManager::DisableMusic(bool IsUseAnimation) { SwitchChannel(AudioChannel::Music, false, IsUseAnimation); }

void SoundManager::SetStateSound(bool isEnable) { SwitchChannel(AudioChannel::Sound, isEnable, true); }
void SoundManager::SetStateMusic(bool isEnable) { SwitchChannel(AudioChannel::Music, isEnable, true); }

// Pausing changes the channels but not the saved switches, so on return they are read afresh and a
// channel the player turned off stays off.
void SoundManager::PauseStateSound(bool pauseStatus) {
  if (pauseStatus) {
    DisableMusic(true);
    DisableSound(true);
    return;
  }
  SetStateMusic(Contains::IsMusicOn());
  SetStateSound(Contains::IsSoundOn());
}

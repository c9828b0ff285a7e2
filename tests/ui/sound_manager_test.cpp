/*
 * Runs the sound manager on a test device and reads the result off the mixer's two channels: clip,
 * volume, mute and fading. Saved switches, pause and direct calls all act through fades of half a
 * second, so tests call the manager, advance time with Play and then compare. A music change takes
 * two fades, out and in, with the new track waiting in between. Many tests interrupt such a change
 * and check that neither the waiting track nor the mute is lost. Random picks come from a queue of
 * prepared draws.
 */
#include "engine/time.h"
#include "ui/sound_manager.h"

#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "sound_test_fixture.h"

namespace {

using engine::AudioChannel;
using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

// What a channel sounds like: its volume and whether it is muted.
struct Level {
  float volume;
  bool muted;
};

// Settled levels of the two channels. Sound rests at 0.7 and music at 1, so a mix-up of the
// channels would show.
constexpr Level SoundOn{SoundManager::SoundVolume, false};
constexpr Level MusicOn{SoundManager::MusicVolume, false};
// Off means both silent and muted; a volume of 0 alone does not count as settled.
constexpr Level Off{0, true};

struct Switches {
  const char* name;
  bool sound;
  bool music;
};

// All four combinations, so a switch that acts on the wrong channel is caught.
const Switches AllSwitches[] = {
    {"BothOn", true, true}, {"SoundOff", false, true}, {"MusicOff", true, false}, {"BothOff", false, false}};

class SoundManagerSwitches : public SoundTest, public testing::WithParamInterface<Switches> {
 protected:
  // The state both channels must reach for the saved switches once the fades are over.
  void ExpectSettled() {
    const Switches& s = GetParam();
    const Level sound = s.sound ? SoundOn : Off;
    const Level music = s.music ? MusicOn : Off;
    EXPECT_FALSE(Mixer()->IsFading(AudioChannel::Sound));
    EXPECT_FLOAT_EQ(Volume(AudioChannel::Sound), sound.volume);
    EXPECT_EQ(Muted(AudioChannel::Sound), sound.muted);
    EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), music.volume);
    EXPECT_EQ(Muted(AudioChannel::Music), music.muted);
  }
};

// The switches are saved before the manager is created, because its start is what reads them.
TEST_P(SoundManagerSwitches, StartFadesToTheSavedSwitches) {
  Contains::SetIsSoundOn(GetParam().sound);
  Contains::SetIsMusicOn(GetParam().music);
  CreateManager();
  // Only sound is checked for a fade, since its volume has to move whether it is on or off.
  EXPECT_TRUE(Mixer()->IsFading(AudioChannel::Sound));  // 1.0 towards 0.7 or 0
  // A little more than the half second of a fade, so the last frame is surely past its end.
  Play(0.55f);
  ExpectSettled();
}

// The pause must silence both channels whatever the switches say, and must not overwrite them:
// resuming returns to the saved state and not to everything on.
TEST_P(SoundManagerSwitches, PauseFadesBothOutAndResumeRestoresTheSwitchesOnRealTime) {
  Contains::SetIsSoundOn(GetParam().sound);
  Contains::SetIsMusicOn(GetParam().music);
  CreateManager();
  Play(0.55f);
  // Game time stands still in the background; the fades must not.
  engine::TimeOf(engine).timeScale = 0;
  // Raised with the time scale at 0, so a fade counted in game time would never move and the
  // checks below would fail.
  ApplicationManager::OnApplicationPauseChanged.Raise(true);
  Play(0.55f);
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Sound), 0.0f);
  EXPECT_TRUE(Muted(AudioChannel::Sound));
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 0.0f);
  EXPECT_TRUE(Muted(AudioChannel::Music));

  ApplicationManager::OnApplicationPauseChanged.Raise(false);
  engine::TimeOf(engine).timeScale = 1;
  Play(0.55f);
  ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(Saved, SoundManagerSwitches, testing::ValuesIn(AllSwitches),
                         [](const testing::TestParamInfo<Switches>& param_info) { return param_info.param.name; });

// One call on one channel, with the level expected at each stage.
struct SwitchCase {
  const char* name;
  // EnableSound, DisableSound and their music twins share this signature, so one test can call any
  // of them.
  void (SoundManager::*act)(bool);
  bool animated;
  AudioChannel channel;
  Level before;
  // The level right after the call, before any time passes. A fade-in unmutes at once and starts
  // from 0, or it could not be heard; a fade-out stays unmuted until its end.
  Level atOnce;
  // Half of the settled volume for a fade, so 0.35 for sound and 0.5 for music. Calls without a
  // fade are already at their final volume.
  float halfWay;  // volume a quarter second in
  Level after;
};

const SwitchCase SwitchCases[] = {
    {"EnableSoundFading", &SoundManager::EnableSound, true, AudioChannel::Sound, Off, {0, false}, 0.35f, SoundOn},
    {"EnableSoundAtOnce", &SoundManager::EnableSound, false, AudioChannel::Sound, Off, SoundOn, 0.7f, SoundOn},
    {"DisableSoundFading", &SoundManager::DisableSound, true, AudioChannel::Sound, SoundOn, SoundOn, 0.35f, Off},
    {"DisableSoundAtOnce", &SoundManager::DisableSound, false, AudioChannel::Sound, SoundOn, Off, 0, Off},
    {"EnableMusicFading", &SoundManager::EnableMusic, true, AudioChannel::Music, Off, {0, false}, 0.5f, MusicOn},
    {"EnableMusicAtOnce", &SoundManager::EnableMusic, false, AudioChannel::Music, Off, MusicOn, 1, MusicOn},
    {"DisableMusicFading", &SoundManager::DisableMusic, true, AudioChannel::Music, MusicOn, MusicOn, 0.5f, Off},
    {"DisableMusicAtOnce", &SoundManager::DisableMusic, false, AudioChannel::Music, MusicOn, Off, 0, Off},
};

class SoundManagerSwitch : public SoundTest, public testing::WithParamInterface<SwitchCase> {};

// Samples the channel at three moments: at once, after 0.25 seconds and after 0.55 seconds, when
// the fade is over.
TEST_P(SoundManagerSwitch, MovesTheChannelOverHalfASecondOrAtOnce) {
  const SwitchCase& c = GetParam();
  // Both switches are set to match the starting level, so the call under test always changes
  // something.
  const bool startOn = !c.before.muted;
  Contains::SetIsSoundOn(startOn);
  Contains::SetIsMusicOn(startOn);
  SoundManager& manager = CreateManager();
  // Lets the manager's opening fade finish first; it would otherwise mix with the fade being
  // measured.
  Play(0.55f);
  ASSERT_FLOAT_EQ(Volume(c.channel), c.before.volume);

  (manager.*c.act)(c.animated);
  EXPECT_FLOAT_EQ(Volume(c.channel), c.atOnce.volume);
  EXPECT_EQ(Muted(c.channel), c.atOnce.muted);
  Play(0.25f);
  // Time advances in frames, so the middle of a fade is only met approximately.
  EXPECT_NEAR(Volume(c.channel), c.halfWay, 0.02f);
  Play(0.3f);
  EXPECT_FLOAT_EQ(Volume(c.channel), c.after.volume);
  EXPECT_EQ(Muted(c.channel), c.after.muted);
}

INSTANTIATE_TEST_SUITE_P(Channels, SoundManagerSwitch, testing::ValuesIn(SwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& param_info) { return param_info.param.name; });

class SoundManagerPlay : public SoundTest {
 protected:
  // Creates the manager and waits out its opening fade, so the tests start from settled channels.
  void SetUp() override {
    manager = &CreateManager();
    Play(0.55f);
  }
  // Not owned here: the manager is a component of an object in the engine.
  SoundManager* manager = nullptr;
};

// After 0.25 seconds the volume is near 0.35 and falling. Switching on must replace that fade, so
// that the sound climbs back to 0.7 and stays unmuted.
TEST_F(SoundManagerPlay, SwitchingOnAgainMidFadeOutTurnsBack) {
  manager->DisableSound(true);
  Play(0.25f);
  manager->EnableSound(true);  // the fade-out's mute must not land afterwards
  Play(0.55f);
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Sound), SoundManager::SoundVolume);
  EXPECT_FALSE(Muted(AudioChannel::Sound));
}

// Three variants share the range of draws evenly: 0 gives the first, 0.34 and 0.5 the second. A
// draw of exactly 1 must still give the last variant and not run past the end.
TEST_F(SoundManagerPlay, PicksOneRegisteredVariantAtRandomAndDrawsOnlyForAChoice) {
  const auto a = ClipOf("a");
  const auto b = ClipOf("b");
  const auto c = ClipOf("c");
  for (const auto& clip : {a, b, c}) manager->RegisterSound({.SoundId = Sound::Coins, .AudioClip = clip});
  manager->RegisterSound({.SoundId = Sound::Shoot, .AudioClip = a});

  struct Case {
    float draw;
    const engine::Clip* expected;
  };
  for (const Case& pick : {Case{0, a.get()}, Case{0.5f, b.get()}, Case{1, c.get()}, Case{0.34f, b.get()}}) {
    draws.Push(pick.draw);
    EXPECT_EQ(manager->PlaySound(Sound::Coins), pick.expected) << "draw " << pick.draw;
  }
  EXPECT_EQ(manager->PlaySound(Sound::Shoot), a.get());     // one variant: nothing drawn
  EXPECT_EQ(manager->PlaySound(Sound::Diamonds), nullptr);  // none registered
  // Four draws were queued for the four coin sounds. An empty queue, together with the right
  // picks, shows that the other two calls drew nothing.
  EXPECT_EQ(draws.Remaining(), 0u);
  // Four coin sounds and one shot; the id without variants adds nothing.
  EXPECT_EQ(Mixer()->PlayingSounds(), 5) << "one-shots overlap";
}

// The list goes from a, a, b to a, b and then to b. Removal needs both the id and the clip to
// match, so asking for b under Coins changes nothing. With one variant left, no draw has to be
// queued for the play.
TEST_F(SoundManagerPlay, RemovingTakesOutOneEntryOfThatClip) {
  const auto a = ClipOf("a");
  const auto b = ClipOf("b");
  manager->RegisterSound({.SoundId = Sound::Stars, .AudioClip = a});
  manager->RegisterSound({.SoundId = Sound::Stars, .AudioClip = a});
  manager->RegisterSound({.SoundId = Sound::Stars, .AudioClip = b});
  manager->RemoveSound({.SoundId = Sound::Stars, .AudioClip = a});
  manager->RemoveSound({.SoundId = Sound::Coins, .AudioClip = b});  // another id: untouched
  EXPECT_EQ(manager->SoundCount(Sound::Stars), 2);
  manager->RemoveSound({.SoundId = Sound::Stars, .AudioClip = a});
  EXPECT_EQ(manager->PlaySound(Sound::Stars), b.get());
  manager->RemoveSound({.SoundId = Sound::Stars, .AudioClip = b});
  EXPECT_EQ(manager->PlaySound(Sound::Stars), nullptr);
}

// Switching off mutes the channel but does not refuse the sound: PlaySound still returns a clip
// and the mixer still counts it.
TEST_F(SoundManagerPlay, WithSoundOffASoundStillPlaysButIsNotHeard) {
  manager->RegisterSound({.SoundId = Sound::TapOnButton, .AudioClip = ClipOf("tap")});
  manager->SetStateSound(false);
  Play(0.55f);
  EXPECT_NE(manager->PlaySound(Sound::TapOnButton), nullptr);
  EXPECT_EQ(Mixer()->PlayingSounds(), 1);
  EXPECT_TRUE(Muted(AudioChannel::Sound));
}

// The music channel over a switch: the old track fades out, the new one starts and fades in.
class SoundManagerMusic : public SoundManagerPlay {
 protected:
  // The base SetUp has to run first, because it creates the manager used here.
  void SetUp() override {
    SoundManagerPlay::SetUp();
    manager->RegisterMusic({.MusicId = Music::Background, .AudioClip = background});
    manager->RegisterMusic({.MusicId = Music::Background_SpeedUp, .AudioClip = speedUp});
  }
  // Starts the background and lets it settle at full volume.
  void StartBackground() {
    // Even with nothing playing yet, the track waits for a fade-out and then fades in. The 1.05
    // seconds below cover both halves.
    manager->PlayMusic(Music::Background, true, false);
    Play(1.05f);
    ASSERT_EQ(Mixer()->Music(), background.get());
    ASSERT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
  }
  const engine::Clip* OnChannel() { return Mixer()->Music(); }

  // Both tracks last three seconds, longer than a whole change, so a track does not end by itself
  // during one.
  std::shared_ptr<const engine::Clip> background = ClipOf("background", 3);
  std::shared_ptr<const engine::Clip> speedUp = ClipOf("speed up", 3);
};

TEST_F(SoundManagerMusic, SwitchFadesOutStartsTheNewTrackThenFadesIn) {
  StartBackground();
  manager->PlayMusic(Music::Background_SpeedUp, true, false);
  Play(0.25f);
  EXPECT_EQ(OnChannel(), background.get());
  EXPECT_NEAR(Volume(AudioChannel::Music), 0.5f, 0.02f);
  Play(0.3f);
  EXPECT_EQ(OnChannel(), speedUp.get());
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  EXPECT_LT(Volume(AudioChannel::Music), 0.15f);
  Play(0.5f);
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
}

TEST_F(SoundManagerMusic, TheLoopFlagDecidesWhetherTheTrackEnds) {
  for (const bool loop : {true, false}) {
    // The reset is needed in the second round: the track is still looping from the first, and
    // without a reset the request would leave it playing as it is.
    manager->PlayMusic(Music::Background, loop, true);
    Play(0.55f + 3.2f);  // fade-out, then a little more than the track
    EXPECT_EQ(Mixer()->IsMusicPlaying(), loop) << "loop " << loop;
  }
}

// Asking for the track that is already on the channel, and whether it should start over.
struct SameTrackCase {
  const char* name;
  // Passed as the last argument of PlayMusic.
  bool reset;
  // StopMusic leaves the clip on the channel, so the manager must look at whether it is playing
  // and not only at which clip it is.
  bool stoppedFirst;
  // Expected result: a restart goes through a new fade, while a track left alone shows none.
  bool restarts;
};

class SoundManagerSameTrack : public SoundManagerMusic, public testing::WithParamInterface<SameTrackCase> {};

TEST_P(SoundManagerSameTrack, KeepsPlayingUnlessResetOrStopped) {
  const SameTrackCase& c = GetParam();
  StartBackground();
  if (c.stoppedFirst) {
    manager->StopMusic();
    Play(0.55f);
    ASSERT_FALSE(Mixer()->IsMusicPlaying());
  }
  manager->PlayMusic(Music::Background, true, c.reset);
  // Checked right after the call, since both paths end with the same track at full volume.
  EXPECT_EQ(Mixer()->IsFading(AudioChannel::Music), c.restarts);
  Play(1.05f);
  EXPECT_EQ(OnChannel(), background.get());
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundManagerSameTrack,
                         testing::Values(SameTrackCase{"Playing", false, false, false},
                                         SameTrackCase{"PlayingReset", true, false, true},
                                         SameTrackCase{"Stopped", false, true, true}),
                         [](const testing::TestParamInfo<SameTrackCase>& param_info) { return param_info.param.name; });

// A draw of 1 picks the last registered variant, which is the one added here.
TEST_F(SoundManagerMusic, PicksAMusicVariantAtRandom) {
  const auto other = ClipOf("other background", 3);
  manager->RegisterMusic({.MusicId = Music::Background, .AudioClip = other});
  draws.Push(1);
  manager->PlayMusic(Music::Background, true, false);
  Play(0.55f);
  EXPECT_EQ(OnChannel(), other.get());
}

// Reset is set as well, so even a forced request must not fade out the current track when there is
// nothing to replace it.
TEST_F(SoundManagerMusic, AnIdWithoutTracksLeavesTheMusicAlone) {
  StartBackground();
  manager->PlayMusic(Music::None, true, true);
  EXPECT_FALSE(Mixer()->IsFading(AudioChannel::Music));
  EXPECT_EQ(OnChannel(), background.get());
}

// A new request finishes a pending change on the spot before it is handled itself. Here it asks
// for the same track without a reset, so nothing is left to do and the track stands at full volume
// with no fade.
TEST_F(SoundManagerMusic, AskingAgainDuringTheFadeOutStartsTheWaitingTrackAtOnce) {
  manager->PlayMusic(Music::Background, true, false);
  Play(0.2f);
  manager->PlayMusic(Music::Background, true, false);
  EXPECT_EQ(OnChannel(), background.get());
  EXPECT_FALSE(Mixer()->IsFading(AudioChannel::Music));
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);

  // A different track asked for during a switch: the first lands, then the second fades in.
  manager->PlayMusic(Music::Background_SpeedUp, true, false);
  Play(0.2f);
  manager->PlayMusic(Music::Background, true, false);
  EXPECT_EQ(OnChannel(), speedUp.get());
  // The second change starts from the landed speed-up and needs its own two fades, which fit into
  // 1.05 seconds.
  Play(1.05f);
  EXPECT_EQ(OnChannel(), background.get());
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
}

// The pending change lands first, and only then does the switch-off fade begin. Switching on again
// must therefore bring up the speed-up and not the old background.
TEST_F(SoundManagerMusic, SwitchingMusicOffDuringAChangeKeepsTheNewTrackMuted) {
  StartBackground();
  manager->PlayMusic(Music::Background_SpeedUp, true, false);
  Play(0.2f);
  manager->DisableMusic(true);
  EXPECT_EQ(OnChannel(), speedUp.get()) << "the change is not lost";
  Play(1.05f);
  EXPECT_TRUE(Muted(AudioChannel::Music));
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 0.0f);
  manager->EnableMusic(true);
  Play(0.55f);
  EXPECT_EQ(OnChannel(), speedUp.get());
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
}

// The request arrives 0.1 seconds into the switch-off and finishes it at once. The change then
// runs while muted, and its fade-in must not lift the mute; only the switch does.
TEST_F(SoundManagerMusic, MusicAskedForWhileOffPlaysMuted) {
  manager->SetStateMusic(false);
  Play(0.1f);
  manager->PlayMusic(Music::Background, true, false);  // lands the switch-off at once
  EXPECT_TRUE(Muted(AudioChannel::Music));
  Play(1.05f);
  EXPECT_EQ(OnChannel(), background.get());
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  EXPECT_TRUE(Muted(AudioChannel::Music));
  manager->SetStateMusic(true);
  Play(0.55f);
  EXPECT_FALSE(Muted(AudioChannel::Music));
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
}

// The stop arrives during the fade-out of a change. The old track still plays 0.25 seconds later
// and has stopped after 0.55. The further second gives a change that was not dropped time to
// start.
TEST_F(SoundManagerMusic, StopFadesOutThenStopsAndDropsAWaitingChange) {
  StartBackground();
  manager->PlayMusic(Music::Background_SpeedUp, true, false);
  Play(0.1f);
  manager->StopMusic();
  Play(0.25f);
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  Play(0.3f);
  EXPECT_FALSE(Mixer()->IsMusicPlaying());
  Play(1.0f);
  EXPECT_EQ(OnChannel(), background.get()) << "the speed-up never started";
  EXPECT_FALSE(Mixer()->IsMusicPlaying());
}

// Three requests overlap: switch off, stop, play. The track must run again after them, but none of
// the later two may undo the mute of the first.
TEST_F(SoundManagerMusic, StopDuringASwitchOffKeepsTheChannelMuted) {
  StartBackground();
  manager->SetStateMusic(false);
  Play(0.1f);
  manager->StopMusic();
  manager->PlayMusic(Music::Background, true, false);
  Play(1.05f);
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  EXPECT_TRUE(Muted(AudioChannel::Music));
}

// The second manager shares the device and the draws, and removes itself. Its going must neither
// clear Instance, nor stop the music, nor take away the first manager's pause listener.
TEST_F(SoundManagerMusic, ADuplicateManagerLeavesTheFirstInCharge) {
  StartBackground();
  engine::CreateObject(engine, "Second Sound").AddComponent<SoundManager>(device, &draws);
  Play(Frame);  // the duplicate goes at the end of the frame
  EXPECT_EQ(SoundManager::Instance, manager);
  EXPECT_TRUE(Mixer()->IsMusicPlaying());
  ApplicationManager::OnApplicationPauseChanged.Raise(true);
  Play(0.55f);
  EXPECT_TRUE(Muted(AudioChannel::Music)) << "the first still hears the pause";
}

// The object is gone only after the next frame, hence the Play before the checks. The manager must
// clear Instance, stop the music and unsubscribe from the pause event, or the last Raise would
// call into a destroyed object.
TEST_F(SoundManagerMusic, DestroyingTheManagerSilencesTheDevice) {
  StartBackground();
  engine::Destroy(manager->gameObject());
  Play(Frame);
  EXPECT_EQ(SoundManager::Instance, nullptr);
  EXPECT_FALSE(Mixer()->IsMusicPlaying());
  ApplicationManager::OnApplicationPauseChanged.Raise(true);  // must reach no listener left behind
}

}  // namespace

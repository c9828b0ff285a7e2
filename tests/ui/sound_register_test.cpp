/*
 * Checks how a register's rows come and go in the sound manager's counts, and how the static
 * extension calls reach the mixer. AddRegister returns a register whose object is still switched
 * off, so a test decides when the rows enter. Where a manager is wanted, CreateManager comes
 * before that switch-on. State set through the extension is read back from the mixer after Play
 * has run some frames.
 */
#include "engine/game_object.h"
#include "ui/sound_register.h"

#include "sound_test_fixture.h"
#include "ui/sound_manager_extension.h"

namespace {

using engine::AudioChannel;
using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

class SoundRegisterTest : public SoundTest {
 protected:
  // An inactive object with a register of two coin takes and the background, switched on later.
  SoundRegister& AddRegister(bool automaticClear) {
    engine::GameObject& object = engine::CreateObject(engine, "Register");
    // Switched off before the component is added, so that adding it registers nothing; the count
    // of 0 before SetActive(true) relies on this order.
    object.SetActive(false);
    return object.AddComponent<SoundRegister>(
        std::vector<SoundProperties>{{.SoundId = Sound::Coins, .AudioClip = ClipOf("coins 1")},
                                     {.SoundId = Sound::Coins, .AudioClip = ClipOf("coins 2")}},
        std::vector<MusicProperties>{{.MusicId = Music::Background, .AudioClip = ClipOf("background")}},
        automaticClear);
  }
};

struct ClearCase {
  const char* name;
  bool automaticClear;
  // Coin takes left after the object is switched off: 0 if the rows were taken out, 2 if they
  // stayed.
  int coinsAfterDisable;
};

class SoundRegisterClear : public SoundRegisterTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(SoundRegisterClear, RegistersWhenEnabledAndTakesOutWhenDisabledOnlyWithAutomaticClear) {
  const ClearCase& c = GetParam();
  SoundManager& manager = CreateManager();
  SoundRegister& rows = AddRegister(c.automaticClear);
  EXPECT_EQ(manager.SoundCount(Sound::Coins), 0);
  rows.gameObject().SetActive(true);
  EXPECT_EQ(manager.SoundCount(Sound::Coins), 2);
  EXPECT_EQ(manager.MusicCount(Music::Background), 1);
  rows.gameObject().SetActive(false);
  EXPECT_EQ(manager.SoundCount(Sound::Coins), c.coinsAfterDisable);
  // One music row goes with two coin takes, so halving gives its count: 2 / 2 = 1 when kept, 0 / 2
  // = 0 when cleared.
  EXPECT_EQ(manager.MusicCount(Music::Background), c.coinsAfterDisable / 2);
  // Clear works on a switched-off object too, and with automatic clear it runs on rows already
  // gone, leaving both counts at 0.
  rows.Clear();
  EXPECT_EQ(manager.SoundCount(Sound::Coins), 0);
  EXPECT_EQ(manager.MusicCount(Music::Background), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundRegisterClear,
                         testing::Values(ClearCase{"AutomaticClear", true, 0}, ClearCase{"Kept", false, 2}),
                         [](const testing::TestParamInfo<ClearCase>& param_info) { return param_info.param.name; });

TEST_F(SoundRegisterTest, WithoutASoundManagerEverythingIsANoOp) {
  SoundRegister& rows = AddRegister(true);
  rows.gameObject().SetActive(true);
  rows.gameObject().SetActive(false);
  rows.Clear();
  SoundManagerExtension::PlayAudioSound(&rows, Sound::Coins);
  SoundManagerExtension::PlayAudioMusic(&rows, Music::Background, true, false);
  SoundManagerExtension::SetStateSound(false);
  SoundManagerExtension::SetStateMusic(false);
  Play(0.55f);
  EXPECT_EQ(Mixer()->PlayingSounds(), 0);
  EXPECT_EQ(Mixer()->Music(), nullptr);
  EXPECT_FALSE(Muted(AudioChannel::Sound));
}

TEST_F(SoundRegisterTest, TheExtensionReachesTheManager) {
  CreateManager();
  SoundRegister& rows = AddRegister(false);
  rows.gameObject().SetActive(true);
  // Scripts the draw the manager takes its variant from, as two clips share the Coins id.
  draws.Push(0);
  SoundManagerExtension::PlayAudioSound(&rows, Sound::Coins);
  EXPECT_EQ(Mixer()->PlayingSounds(), 1);
  SoundManagerExtension::PlayAudioMusic(&rows, Music::Background, true, false);
  Play(0.55f);
  // Compares clip pointers, so an equal copy of the background would not pass.
  EXPECT_EQ(Mixer()->Music(), rows.musicItems[0].AudioClip.get());

  SoundManagerExtension::SetStateSound(false);
  SoundManagerExtension::SetStateMusic(false);
  Play(0.55f);
  EXPECT_TRUE(Muted(AudioChannel::Sound));
  EXPECT_TRUE(Muted(AudioChannel::Music));
  SoundManagerExtension::SetStateMusic(true);
  Play(0.55f);
  EXPECT_FLOAT_EQ(Volume(AudioChannel::Music), 1.0f);
  EXPECT_FALSE(Muted(AudioChannel::Music));
}

}  // namespace

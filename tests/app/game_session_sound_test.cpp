/*
 * Checks that constructing a GameSession already brings up the sound service with its clips, and
 * that the same service still plays after the first frame has loaded a scene.
 */
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/run_options.h"
#include "engine/audio/audio_device.h"
#include "engine/settings.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "ui/sound_manager.h"
#include "ui/sound_manager_extension.h"

namespace app {
namespace {

TEST(GameSessionSound, TheSoundServiceHasEveryClipAndOutlivesSceneLoads) {
  const engine::test_support::TestFolder save;
  const engine::Settings settings(app::GameSettings(), {"--headless", "--scene", "showcase", "--save-dir", save.Path().string(),
                                   "--data-dir", engine::test_support::ShippedDataFolder().string()});
  GameSession session(settings, ReadRunOptions(settings));
  EXPECT_TRUE(session.audio().IsOpen()) << "headless runs play on the dummy driver";
  // Kept so that the pointer can be compared after the scene load; a service rebuilt with the
  // scene would fail that comparison.
  SoundManager* manager = SoundManager::Instance;
  ASSERT_NE(manager, nullptr);
  // The walk starts at 1 and ends at FxRocketExplode, so an id placed after that one in the enum
  // needs this bound moved.
  for (int id = 1; id <= static_cast<int>(AudioEnums::SoundId::FxRocketExplode); ++id) {
    EXPECT_GE(manager->SoundCount(static_cast<AudioEnums::SoundId>(id)), 1) << "sound id " << id;
  }
  EXPECT_EQ(manager->MusicCount(AudioEnums::MusicId::Background), 1);
  EXPECT_EQ(manager->MusicCount(AudioEnums::MusicId::Background_SpeedUp), 1);

  session.Frame(1.0f / 60);  // the first scene loads
  EXPECT_EQ(SoundManager::Instance, manager);
  SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::PlayerLevelUp);
  // A count of exactly 1 also shows that the scene started no other sound.
  EXPECT_EQ(session.audio().Lock()->PlayingSounds(), 1);
}

}  // namespace
}  // namespace app

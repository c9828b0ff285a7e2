// The settings dialog and the language picker as a player meets them: the game played headless, the
// buttons tapped by a script, the last frame saved as a PNG (to be looked at:
// support/shot_folder.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "guide_done.h"
#include "png_shot.h"
#include "support/data_folder.h"
#include "support/shot_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Screen points of the game scene's buttons (logical pixels): the HUD's settings button; in the
// settings card (centred on the screen) the language button; in the picker, the rows of English,
// Spanish, French and German from the top.
constexpr const char* OpenSettings = "40 press 492 150\n41 release 492 150\n";
constexpr const char* OpenPicker = "80 press 386 530\n81 release 386 530\n";
constexpr const char* ChooseGerman = "120 press 270 630\n121 release 270 630\n";
constexpr const char* BackAndOpenSettingsAgain = "150 back\n190 press 492 150\n191 release 492 150\n";

// Plays `frames` frames of a fresh game with the script and returns the last one, also as the PNG `name`.
Shot Play(const std::string& script, const std::string& name, int frames) {
  const engine::test_support::TestFolder folder;
  const engine::test_support::ShotFolder shots;
  const std::string png = shots.Path(name);
  const fs::path scriptFile = folder.Path() / "script.txt";
  std::ofstream(scriptFile) << script;
  SeedGuideDone(folder.Path() / "save");
  const engine::Settings settings(
      GameSettings(), {"--headless", "--frames", std::to_string(frames), "--script", scriptFile.string(), "--screenshot",
                       png, "--save-dir", (folder.Path() / "save").string(), "--data-dir",
                       engine::test_support::ShippedDataFolder().string()});
  EXPECT_EQ(PlayHeadless(settings, ReadRunOptions(settings)), 0);
  return LoadPng(png);
}

bool Green(Rgb c) { return c.g > 130 && c.g > c.r + 40 && c.g > c.b + 40; }
bool Grey(Rgb c) { return c.r > 100 && std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 30; }
bool Blue(Rgb c) { return c.b > 150 && c.b > c.r + 60; }

TEST(SettingsScreens, TheSettingsShowEachSwitchClearlyOnOrOffOverADimmedBoard) {
  const Shot shot = Play(OpenSettings, "settings_dialog.png", 80);
  ASSERT_EQ(shot.width, 540);
  // The knobs sit at the right end of their tracks while on, at the left while off (the battery
  // saver); each is looked at below its mark, at its centre plus (7, 9).
  for (const int y : {210, 290, 370}) EXPECT_TRUE(Green(shot.At(446, y + 9))) << "switch on at y " << y;
  EXPECT_TRUE(Grey(shot.At(380, 459))) << "the battery saver is off";
  EXPECT_FALSE(Green(shot.At(446, 459))) << "and its track's right end is empty";
  const Rgb tapBox = shot.At(212, 900);
  EXPECT_LT(tapBox.r + tapBox.g + tapBox.b, 400) << "the HUD under the dialog is dimmed";

  const Shot german = Play(std::string(OpenSettings) + OpenPicker + ChooseGerman + BackAndOpenSettingsAgain,
                           "settings_dialog_de.png", 230);
  EXPECT_TRUE(Green(german.At(446, 219))) << "the same switches in German";
  int differing = 0;
  for (int x = 130; x < 330; ++x) differing += shot.At(x, 450).r != german.At(x, 450).r ? 1 : 0;
  EXPECT_GT(differing, 10) << "the battery saver's label is written in German";
}

TEST(SettingsScreens, ThePickerMarksTheLanguageInUseInEnglishAndInGerman) {
  const Shot english = Play(std::string(OpenSettings) + OpenPicker, "language_picker_en.png", 110);
  const Shot german =
      Play(std::string(OpenSettings) + OpenPicker + ChooseGerman, "language_picker_de.png", 150);
  // The rows of English and German, at their left ends beside the emblems.
  EXPECT_TRUE(Green(english.At(112, 355))) << "English in use";
  EXPECT_TRUE(Blue(english.At(112, 631)));
  EXPECT_TRUE(Blue(german.At(112, 355)));
  EXPECT_TRUE(Green(german.At(112, 631))) << "German in use";
  // The German title is another word: the picker's header row differs between the two.
  int differing = 0;
  for (int x = 140; x < 400; ++x) differing += english.At(x, 258).r != german.At(x, 258).r ? 1 : 0;
  EXPECT_GT(differing, 10);
}

}  // namespace
}  // namespace app

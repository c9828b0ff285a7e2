/*
 * Declares the settings of a run and turns them into one RunOptions. Values are read first, some
 * with defaults that depend on the headless switch, and combinations are checked afterwards, so
 * options that come back have passed every check. A new setting needs a declaration, a place in
 * the list and a line in ReadRunOptions.
 */
#include "app/run_options.h"

#include <string>

#include "app/scenes.h"
#include "engine/settings.h"

namespace app {
namespace {

// Ten seconds of play at the default frame time of 1/60 second.
constexpr int kHeadlessFrames = 600;

constexpr engine::SwitchSetting kHeadless{.name = "headless", .help = "run with no window: fixed frame time, fake clock"};
// No fallback is set here because the default depends on the mode; ReadRunOptions picks it.
constexpr engine::WholeNumberSetting kFrames{.name = "frames",
                                             .help = "frames to play, then quit",
                                             .minimum = 0,
                                             .shownDefault = "600 headless, else until the window closes"};
constexpr engine::NumberSetting kFrameSeconds{.name = "dt",
                                              .help = "seconds per headless frame",
                                              .fallback = 1.0f / 60.0f,
                                              .minimum = 0.0f,
                                              .maximum = 1.0f,
                                              .aboveMinimum = true,
                                              .valueName = "S"};
constexpr engine::WholeNumberSetting kSeed{.name = "seed",
                                           .help = "seed of the random source (a window run seeds from the clock)",
                                           .fallback = 1};
constexpr engine::TextSetting kScript{
    .name = "script",
    .help = "pointer steps of a headless run, one a line: '<frame> press|move|release <x> <y>'\n"
            "(logical screen points) or '<frame> clock <seconds>'",
    .valueName = "FILE"};
constexpr engine::TextSetting kScreenshot{
    .name = "screenshot", .help = "save the last frame as a PNG (a window run needs --frames)", .valueName = "FILE"};
constexpr engine::SwitchSetting kDigest{
    .name = "digest",
    .help = "print the digest of the saved game when a headless run ends:\n"
            "the same seed and script give the same digest"};
constexpr engine::TextSetting kDataDir{.name = "data-dir",
                                       .help = "folder of the game's tables and language files",
                                       .valueName = "DIR",
                                       .shownDefault = "the data folder of the game's sources"};
constexpr engine::TextSetting kScene{
    .name = "scene",
    .help = "the first scene: Scene-Loading (the loading screen, then the game), Scene-Dev (the game)\n"
            "or showcase",
    .valueName = "NAME",
    .shownDefault = "Scene-Loading in a window, Scene-Dev headless"};

// The list holds the addresses of the declarations above; these have static storage, so the
// pointers stay good for the whole run.
constexpr engine::SettingDeclaration kRunSettingList[] = {&kHeadless, &kFrames, &kFrameSeconds, &kSeed,    &kScript,
                                                          &kScreenshot, &kDigest, &kDataDir,    &kScene};

}  // namespace

engine::SettingGroup RunSettingGroup() { return {"Run", kRunSettingList}; }

RunOptions ReadRunOptions(const engine::Settings& settings, std::string_view defaultDataDir) {
  RunOptions options;
  options.headless = settings.Get(kHeadless);
  // Has tells a setting left out from one set to 0. With nothing given, a headless run gets 600
  // and a window run 0, meaning no limit; an explicit 0 in a headless run stays 0 and is refused
  // below.
  options.frames = settings.Has(kFrames) ? settings.Get(kFrames) : (options.headless ? kHeadlessFrames : 0);
  options.frameSeconds = settings.Get(kFrameSeconds);
  // No minimum is declared, and the cast takes a negative number modulo 2 to the 64th: -1 would
  // become the largest 64-bit seed.
  options.seed = static_cast<std::uint64_t>(settings.Get(kSeed));
  options.script = settings.Get(kScript);
  options.screenshot = settings.Get(kScreenshot);
  options.digest = settings.Get(kDigest);
  options.dataDir = settings.Has(kDataDir) ? settings.Get(kDataDir) : std::string(defaultDataDir);
  options.scene = settings.Has(kScene) ? settings.Get(kScene) : std::string(FirstScene(options.headless));
  if (options.headless && options.frames == 0) throw engine::SettingsError("--frames must be at least 1 in a headless run");
  // PlayInWindow reads neither the script nor the digest switch, so without this check and the
  // next they would be ignored without a word.
  if (!options.headless && !options.script.empty()) {
    throw engine::SettingsError("--script drives a headless run: add --headless");
  }
  if (!options.headless && options.digest) {
    throw engine::SettingsError("--digest fingerprints the save of a headless run: add --headless");
  }
  // PlayInWindow saves when its counter, already 1 in the first frame, equals the limit; with a
  // limit of 0 that would never happen.
  if (!options.headless && !options.screenshot.empty() && options.frames == 0) {
    throw engine::SettingsError("--screenshot in a window needs --frames to say when to take it");
  }
  return options;
}

}  // namespace app

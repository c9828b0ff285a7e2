// Plays the game headless as squadron --headless does (same options, signals and way out), and after
// every frame writes one line to standard output:
//   <frame> <coins> <coin unit> <UTC time text>
// with the coins as the save writes them. A test starts it, reads the lines, stops or kills it, and
// compares the save with what the game held.
#include <unistd.h>

#include <charconv>
#include <exception>
#include <string>

#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "engine/log.h"
#include "engine/quit_signals.h"
#include "engine/settings.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"

namespace {

void Report(long long frame) {
  char coins[32];
  const auto written = std::to_chars(coins, coins + sizeof coins, PlayerData::Coins, std::chars_format::general, 15);
  const std::string line = std::to_string(frame) + " " + std::string(coins, written.ptr) + " " +
                           std::to_string(PlayerData::CoinUnit) + " " + Helper::GetUtcTimeString() + "\n";
  // Unbuffered, so that a kill loses no line the game had finished.
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t n = write(STDOUT_FILENO, line.data() + sent, line.size() - sent);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const engine::Settings settings = engine::Settings::FromProcess(app::GameSettings(), argc, argv);
    const app::RunOptions options = app::ReadRunOptions(settings, SQUADRON_DATA_DIR);
    engine::CatchQuitSignals();
    return app::PlayHeadless(settings, options, [](app::GameSession&, long long frame) { Report(frame); });
  } catch (const std::exception& error) {
    engine::LogError("headless_probe: {0}", error.what());
    return 1;
  }
}

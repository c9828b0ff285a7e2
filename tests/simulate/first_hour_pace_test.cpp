// The active player's first hour through the real game scene, seeded: a table change that slows the
// early game (plane level 5 within 4 minutes, 10 within the hour, something new every 10 minutes)
// fails here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "simulate/pace_goals.h"
#include "simulate/run_summary.h"
#include "simulate/simulation.h"
#include "simulate/strategy.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace {

TEST(FirstHourPace, TheActivePlayerMeetsTheFirstHourGoals) {
  const engine::test_support::TestFolder folder;
  const SimulationDef def{.strategy = FindStrategy("active"),
                          .seconds = 3600.0,
                          .seed = 1,
                          .saveDir = folder.Path() / "save",
                          .dataDir = engine::test_support::ShippedDataFolder()};
  std::ostringstream csv;
  const SimulationResult result = Simulation(def).Run(csv);
  std::ostringstream summary;
  WriteSummary(summary, def, result);

  for (const PaceCheck& check : CheckPace(result.facts)) {
    if (!check.firstHour) continue;
    EXPECT_EQ(check.verdict, PaceCheck::Verdict::Met) << check.goal << ": " << check.reached << "\n" << summary.str();
  }
  EXPECT_TRUE(result.facts.firstMerge.has_value());
}

}  // namespace

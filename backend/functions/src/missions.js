"use strict";

// Server missions: "reach wave N" goals from the configured table. The game lists the goals above
// its current wave; the coins of a goal are paid once, by the wave reward that first reaches it.

function fill(template, values) {
  return template.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}

// The next goals above `wave`, at most missionsPerList, as the rows the game shows.
function upcomingMissions(config, wave) {
  return config.missions
    .filter((mission) => mission.wave > wave)
    .slice(0, config.missionsPerList)
    .map((mission) => ({
      title: fill(config.missionTitle, { wave: mission.wave, coins: mission.coins }),
      amount: mission.wave,
      reward: fill(config.missionRewardText, { wave: mission.wave, coins: mission.coins }),
    }));
}

// Coins of the goals passed when the best wave rises from `previousWave` to `wave`.
function missionCoinsReached(config, previousWave, wave) {
  return config.missions
    .filter((mission) => mission.wave > previousWave && mission.wave <= wave)
    .reduce((sum, mission) => sum + mission.coins, 0);
}

module.exports = { missionCoinsReached, upcomingMissions };

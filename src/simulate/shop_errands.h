#pragma once

#include <optional>

#include "simulate/errand.h"

// The shop as a buying player uses it, or nullopt when there is nothing to do there now.
//
// Planes: with a free slot and coins for at least the tap box's plane, the player opens the plane
// page and reads the prices of the five highest levels sold for coins (stepping through the pages),
// then buys the best value, the most level-1 planes' worth per coin, as long as a slot is free and
// the coins pay, each purchase raising its level's price.
std::optional<Errand> BuyBestValuePlanes(int& bought);
// Equipment: while a coin upgrade costs at most a quarter of the coins (the rest is kept for
// planes), the player opens the equipment page and buys the cheapest, again and again, scrolling
// the list to reach it.
std::optional<Errand> UpgradeEquipment(int& upgrades);

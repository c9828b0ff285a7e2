#pragma once

// What a weapon-row plane faces, read from the game's tables as a player reads it off the screen
// (the hit points over the enemies, the damage figures over the hits): the toughest enemy a round
// sends and what one bullet of a plane level takes off it. Enemy hit points grow with the round
// while bullet damage doubles about every plane level, so a column's plane can be far weaker than
// the row's best and still hold it.
namespace row_strength {

// Hit points of the toughest enemy template at that round (a boss's, as the round may bring one).
double ToughestEnemyHp(int round);
// What one bullet of a plane of that level takes off, before upgrades, equipment and critical hits.
double BulletDamage(int planeLevel);
// A plane of that level destroys the round's toughest enemy with a single bullet: its column holds
// whatever the round sends down it.
bool HoldsColumn(int planeLevel, int round);

}  // namespace row_strength

#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
struct CombatTables;
struct GameTables;

namespace app {

// The combat half of the game scene, on the managers' object: the table holder over both table
// sets, the earnings, the lap routines, the bullet loop, the camera shake and the enemy waves, and
// the pools of enemies (each template with its picture and hit-point text), bullets, muzzle
// flashes, sparks, blasts and hit numbers.
//
// Field: enemies spawn in a band 9 wide just above the top of the view (y 10.4 to 12) and become
// targets once inside it; a boss roams 3 units around (0, 6); bullets leave above y 11.
void AddCombat(engine::Engine& engine, engine::GameObject& managers, const CombatTables& combat,
               const GameTables& tables);

}  // namespace app

#pragma once

#include <vector>

#include "combat/pool_register.h"
#include "foundation/application_tables.h"

struct GameTables;
class SceneSetup;

// The merge board of the game scene: the grid centre, the delete area, the death zone and the board
// (GameManager) over the item and level tables, with its cell template.
//
// Field: the camera shows 20 world units of height (y from -10 to 10) and 11.25 of width on the
// 540 x 960 screen, 48 pixels a unit. The board is a 4 x 5 grid of 2.1 x 1.8 slots 0.3 apart,
// centred at (0, -3.45): full, its rows sit at y 0.75 (the weapon row) down to -7.65; two rows sit
// at -2.4 and -4.5. Enemies have the field above it (EnemyField). The death zone lies across the
// field 1.6 above the top row's slot position, just clear of its pictures, so it moves up as rows
// open (from y -0.8 with two rows to 2.35 with five), and the delete area sits in the bottom-right
// corner at (3.9, -9.1).
void SetUpBoard(SceneSetup& scene);

// Where the enemies' centres keep to, world units: between the HUD's side columns (screen x 84 to
// 456, world -3.875 to 3.875) less half an enemy's width, so that no enemy is drawn under a side
// button, and below the HUD's top strip (screen y 96), under which they come in.
struct EnemyField {
  static constexpr float HalfWidth = 3.275f;
  static constexpr float Top = 8.0f;
};

// The pools of what the board holds: one plane per level, armed for the weapon row, and the boxes,
// drawn to fit the board's slots. SetUpPools fills them with the effects' pools.
std::vector<PoolRegister::PoolData> BoardPools(const GameTables& tables);

// The board's tables as the application controller reads them (player levels, planes, the odds of
// reward and tap boxes, reward icons), with the views over them kept for the session.
ApplicationTables BoardTablesForApplication(SceneSetup& scene);

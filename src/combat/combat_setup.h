#pragma once

class SceneSetup;

// The combat of the game scene, after the pools: on the managers the table holder over the combat
// and item tables (GameData), the earnings, the lap routines, the bullet loop and the camera shake;
// the pools of enemies (each template with its picture and hit-point text), bullets, muzzle
// flashes, sparks, blasts and hit numbers; and the enemy waves with their spawn area and boss
// centre. The main camera must be in place, as the shake moves it.
//
// Field (board/board_setup.h's EnemyField): enemies spawn in a band as wide as the field under the
// HUD's top strip (y 9.6 to 10.4) and become targets once they come out below it (y 8); a boss
// roams 2.2 units around (0, 5.8) within the field's width less its margin; bullets leave above y 11.
void SetUpCombat(SceneSetup& scene);

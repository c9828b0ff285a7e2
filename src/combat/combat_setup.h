#pragma once

class SceneSetup;

// The combat of the game scene, after the pools: on the managers the table holder over the combat
// and item tables (GameData), the earnings, the lap routines, the bullet loop and the camera shake;
// the pools of enemies (each template with its picture and hit-point text), bullets, muzzle
// flashes, sparks, blasts and hit numbers; and the enemy waves with their spawn area and boss
// centre. The main camera must be in place, as the shake moves it.
//
// Field: enemies spawn in a band 9 wide just above the top of the view (y 10.4 to 12) and become
// targets once inside it; a boss roams 3 units around (0, 6); bullets leave above y 11.
void SetUpCombat(SceneSetup& scene);

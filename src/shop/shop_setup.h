#pragma once

class SceneSetup;

// The shop of the game scene with its tables (ShopTables, also handed to GameData), and the HUD's
// shop and upgrade buttons opening it on the planes and on the equipment. After the HUD and the
// board, and before the level-up panels, which read the same gauges.
void SetUpShop(SceneSetup& scene);

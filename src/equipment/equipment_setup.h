#pragma once

class SceneSetup;

// The equipment rows: the abilities' picture tables handed to GameData, and the pool
// InteractEquipmentView that the shop's equipment panel takes its rows from (one row per ability
// of the equipment table, more when asked). After the combat, whose GameData it fills in, and the
// pools.
void SetUpEquipment(SceneSetup& scene);

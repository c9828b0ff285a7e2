#pragma once

#include "engine/prefab.h"
#include "engine/vec2.h"

// The equipment row as the shop's equipment panel lays it out: a plate of RowSize centred on the
// row's own position, with the ability's picture on the left, its effect and level in the middle
// and the upgrade button with its price on the right. The row's UIEquipmentView is on the root.
namespace equipment_row {

inline constexpr engine::Vec2 RowSize{420.0f, 100.0f};  // logical pixels
inline constexpr float RowStep = 110.0f;                 // from one row's centre to the next

// The row template that the pool InteractEquipmentView copies. A row is built at the screen's
// origin; the shop parents it to its list and places it, and its pieces follow.
engine::Prefab RowPrefab();

}  // namespace equipment_row

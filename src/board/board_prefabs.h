#pragma once

#include <string>

#include "engine/prefab.h"
#include "engine/vec2.h"

class BoxData;
class ItemNodeImage;
class NumberIcon;

// The templates of the board's objects, wired as the board expects them: which children a cell has
// and which behaviour points at which picture. The scene gives the looks (art names, sizes in world
// units) and the tables the pictures come from.
//
// Pictures sit at artOffset from their object's origin, the point the board places at a slot's
// position: a slot takes presses from a little below its centre up to a slot height above it, so
// raising the pictures lines what the player sees up with what a press picks.

// Draw order of the board's layers (higher on top). The combat's layers sit between the occupants
// and the dragged plane (combat/combat_prefabs.h), the HUD's top strip above them all at 20.
struct BoardSortingOrder {
  static constexpr int Cell = 0;
  static constexpr int CellMarker = 1;  // outline and plane-away marker
  static constexpr int Ghost = 2;
  static constexpr int Occupant = 10;
  // Over the occupants, so that a wing never hides a slot's level.
  static constexpr int Badge = 11;
  static constexpr int BadgeText = 12;
  // The plane the finger carries, above everything on the board (and the enemies it may be carried
  // over) until it lands.
  static constexpr int Dragged = 19;
};

struct CellLook {
  engine::Vec2 size{1.0f, 1.0f};  // the slot's background
  engine::Vec2 artOffset{};
  std::string background;
  std::string outline;   // the merge hint
  std::string iconBack;  // the plane-away marker
  engine::Vec2 ghostSize{1.0f, 1.0f};
  engine::Vec2 badgeSize{0.5f, 0.5f};
  engine::Vec2 badgeOffset{};                  // from the background's centre
  int badgeTextSize = 18;                      // the level on the badge, screen pixels
  const ItemNodeImage* planeImages = nullptr;  // for the ghost
  const NumberIcon* badges = nullptr;
};

struct PlaneLook {
  std::string art;
  engine::Vec2 size{1.0f, 1.0f};
  engine::Vec2 artOffset{};
};

struct BoxLook {
  engine::Vec2 size{1.0f, 1.0f};
  engine::Vec2 artOffset{};
  const BoxData* boxes = nullptr;  // the picture per kind of box
};

// A slot cell (NodeGridComponent) with its ghost, plane-away marker, merge-hint outline and badge
// with the level written on it.
engine::Prefab CellPrefab(CellLook look);
// A plane (BasePlaneComponent) drawn with one picture.
engine::Prefab PlanePrefab(PlaneLook look);
// A box (BoxBehaviour) of pool BaseItemBox.
engine::Prefab BoxPrefab(BoxLook look);

#pragma once

#include <string_view>

// A slot's cell as the board sees it: the slot background with its level badge, the merge-hint
// outline, the plane-away marker and the ghost of a dragged plane.
class INodeGrid {
 public:
  virtual ~INodeGrid() = default;
  // Shows the ghost of a plane of this level in the slot (key is not used by the cell).
  virtual void EnableIconItem(int level, std::string_view key) = 0;
  virtual void DisableIconItem() = 0;
  // Shows the plane-away marker.
  virtual void EnableIconBack() = 0;
  virtual void DisableIconBack() = 0;
  // Lights the merge-hint outline when the slot holds another plane of this level.
  virtual void EnableOutline(int instanceId, int level) = 0;
  virtual void DisableOutline() = 0;
  // Mirrors the slot's occupant: its id and level, -1 and -1 when empty.
  virtual void SetInfo(int instanceId, int level) = 0;
  // Whether the slot takes merge hints.
  virtual void SetState(bool isActive) = 0;
  // Shows the level badge of the occupant's level.
  virtual void EnableLevel(int level) = 0;
  virtual void DisableLevel() = 0;
  // Shows or hides the whole cell.
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

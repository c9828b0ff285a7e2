#pragma once

#include "engine/vec2.h"

// Where the board's slots sit and which slot a point belongs to. A slot is (x, y): x the column from
// the left, y the row from the top (row 0 is the weapon row). The slots in use are centred on the
// grid centre, so opening a row moves every row. All arithmetic is in single precision, so that a
// point on a slot edge resolves the same way on every platform.
struct BoardLayout {
  int MaxColumn = 0;  // the full grid
  int MaxRow = 0;
  float WidthOffset = 0.0f;        // slot width W, world units
  float HeightOffset = 0.0f;       // slot height H, world units
  float DistanceOffset = 0.0f;     // gap D between neighbouring slots, world units
  engine::Vec2 DefaultPosition{};  // grid centre (Dx, Dy), world units

  int Column = 0;         // columns in use
  int Row = 0;            // rows in use
  int MaxNodeActive = 0;  // open slots

  // Opens maxItem slots (at least 4), counted row by row from the top-left: all columns, and as
  // many rows as the slots need but never fewer than 2, so that one row of slots is still laid out
  // as the top half of two.
  void Open(int maxItem);

  // The world position of slot (x, y) for the rows and columns in use.
  engine::Vec2 GetPositionWithIndex(int xColumn, int yRow) const;
  // The column of a world x: from a slot's left edge up to its right edge plus the gap; -1 left
  // of the grid.
  int GetIndexXWithPositionX(float positionX) const;
  // The row of a world y: from D below a slot's centre up to H above it, so a point low in a slot
  // belongs to the row below; -1 above the grid.
  int GetIndexYWithPositionY(float positionY) const;

  // Outside the columns and rows in use.
  bool IsOutOfGrid(int xColumn, int yRow) const;
  // Beyond the open slots (its ordinal x + Column × y is not below MaxNodeActive).
  bool IsOutOfMaxBase(int xColumn, int yRow) const;
  // Inside the grid in use and open.
  bool IsOpen(int xColumn, int yRow) const { return !IsOutOfGrid(xColumn, yRow) && !IsOutOfMaxBase(xColumn, yRow); }
};

// A slot by column and row; (-1, -1) is no slot.
struct SlotIndex {
  int x = -1;
  int y = -1;

  constexpr bool operator==(const SlotIndex&) const = default;
};

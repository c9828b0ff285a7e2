#include "board/board_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinOpenSlots = 4;
constexpr int BelowMinimumOpenSlots = 5;  // a level that opens fewer slots than this opens MinOpenSlots
constexpr int MinRows = 2;

// f truncated toward zero, -1 for a negative f. Values far outside the grid are clamped before the
// conversion, which would overflow for a point thousands of slots away.
int SlotIndexOf(float f) {
  if (!(f >= 0.0f)) return -1;
  constexpr float Far = 1.0e6f;
  return static_cast<int>(std::min(f, Far));
}

}  // namespace

void BoardLayout::Open(int maxItem) {
  const int slots = maxItem < BelowMinimumOpenSlots ? MinOpenSlots : maxItem;
  MaxNodeActive = slots;
  Column = MaxColumn;
  const int fullRows = Column == 0 ? 0 : slots / Column;
  // A grid set up with fewer than two rows keeps its own count rather than an empty clamp range.
  Row = MaxRow < MinRows ? MaxRow : std::clamp(fullRows, MinRows, MaxRow);
  if (slots - Column * Row > 0) Row = std::clamp(Row + 1, 0, MaxRow);
}

engine::Vec2 BoardLayout::GetPositionWithIndex(int xColumn, int yRow) const {
  const float x = DefaultPosition.x + (WidthOffset + DistanceOffset) *
                                          (static_cast<float>(xColumn) - static_cast<float>(Column - 1) * 0.5f);
  const float y = DefaultPosition.y -
                  (HeightOffset + DistanceOffset) * (static_cast<float>(yRow) - static_cast<float>(Row - 1) * 0.5f);
  return {x, y};
}

int BoardLayout::GetIndexXWithPositionX(float positionX) const {
  const float f = (WidthOffset * 0.5f + positionX - DefaultPosition.x) / (WidthOffset + DistanceOffset) +
                  static_cast<float>(Column - 1) * 0.5f;
  return SlotIndexOf(f);
}

int BoardLayout::GetIndexYWithPositionY(float positionY) const {
  const float f = (DefaultPosition.y - positionY + HeightOffset) / (HeightOffset + DistanceOffset) +
                  static_cast<float>(Row - 1) * 0.5f;
  return SlotIndexOf(f);
}

bool BoardLayout::IsOutOfGrid(int xColumn, int yRow) const {
  return xColumn < 0 || yRow < 0 || xColumn >= Column || yRow >= Row;
}

bool BoardLayout::IsOutOfMaxBase(int xColumn, int yRow) const { return xColumn + Column * yRow > MaxNodeActive - 1; }

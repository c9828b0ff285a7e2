#include "board/board_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 4 x 5 grid whose numbers are exact in binary, so edges land exactly where they should:
// slots 2 wide and 1 high with gaps of 0.5, centred on (1, 2).
BoardLayout Grid(int maxItem) {
  BoardLayout layout{.MaxColumn = 4,
                     .MaxRow = 5,
                     .WidthOffset = 2.0f,
                     .HeightOffset = 1.0f,
                     .DistanceOffset = 0.5f,
                     .DefaultPosition = {1.0f, 2.0f}};
  layout.Open(maxItem);
  return layout;
}

TEST(BoardLayout, OpensAtLeastFourSlotsAndAtLeastTwoRows) {
  struct Case {
    int maxItem;
    int open;
    int rows;
  };
  const Case cases[] = {
      {0, 4, 2}, {1, 4, 2},   {3, 4, 2},   {4, 4, 2},   {5, 5, 2},   {6, 6, 2},   {8, 8, 2},
      {9, 9, 3}, {12, 12, 3}, {13, 13, 4}, {17, 17, 5}, {20, 20, 5}, {40, 40, 5},
  };
  for (const Case& c : cases) {
    const BoardLayout layout = Grid(c.maxItem);
    EXPECT_EQ(layout.MaxNodeActive, c.open) << "MaxItem " << c.maxItem;
    EXPECT_EQ(layout.Row, c.rows) << "MaxItem " << c.maxItem;
    EXPECT_EQ(layout.Column, 4) << "MaxItem " << c.maxItem;
  }
}

TEST(BoardLayout, OpenSlotsCountRowByRowFromTheTopLeft) {
  const BoardLayout six = Grid(6);
  std::vector<SlotIndex> open;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 4; ++x) {
      if (six.IsOpen(x, y)) open.push_back({x, y});
    }
  }
  EXPECT_EQ(open, (std::vector<SlotIndex>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}));

  // One slot past full rows opens a row with only its first slot.
  const BoardLayout nine = Grid(9);
  EXPECT_TRUE(nine.IsOpen(0, 2));
  EXPECT_FALSE(nine.IsOpen(1, 2));
  EXPECT_TRUE(nine.IsOutOfGrid(0, 3));
  EXPECT_FALSE(nine.IsOutOfMaxBase(0, 2));
  EXPECT_TRUE(nine.IsOutOfMaxBase(1, 2));
  EXPECT_TRUE(nine.IsOutOfGrid(-1, 0));
  EXPECT_TRUE(nine.IsOutOfGrid(4, 0));
}

TEST(BoardLayout, SlotsAreCentredOnTheGridCentreWithRowsGoingDown) {
  const BoardLayout two = Grid(4);
  EXPECT_EQ(two.GetPositionWithIndex(0, 0), (engine::Vec2{-2.75f, 2.75f}));
  EXPECT_EQ(two.GetPositionWithIndex(3, 1), (engine::Vec2{4.75f, 1.25f}));
  // Opening rows moves every row so that the open area stays centred.
  const BoardLayout five = Grid(20);
  EXPECT_EQ(five.GetPositionWithIndex(0, 0), (engine::Vec2{-2.75f, 5.0f}));
  EXPECT_EQ(five.GetPositionWithIndex(0, 2), (engine::Vec2{-2.75f, 2.0f}));
  EXPECT_EQ(five.GetPositionWithIndex(0, 4), (engine::Vec2{-2.75f, -1.0f}));
}

TEST(BoardLayout, APointBelongsToTheSlotFromItsLeftEdgeAndFromAGapBelowItsCentre) {
  const BoardLayout layout = Grid(4);  // columns at x -2.75, -0.25, 2.25, 4.75; rows at y 2.75, 1.25
  struct Case {
    float at;
    int index;
  };
  const Case columns[] = {
      {-3.76f, -1},              // left of the grid
      {-3.75f, 0},               // slot 0's left edge
      {-1.26f, 0},               // its right edge plus the gap, just short
      {-1.25f, 1},  {5.75f, 3},  // slot 3's right edge; the gap after it still counts as column 3
      {6.25f, 4},                // beyond the grid
  };
  for (const Case& c : columns) EXPECT_EQ(layout.GetIndexXWithPositionX(c.at), c.index) << "x " << c.at;
  const Case rows[] = {
      {3.8f, -1},  // above the grid
      {3.75f, 0},  // a full slot height above row 0's centre
      {2.75f, 0},  // its centre
      {2.3f, 0},   // less than the gap below the centre
      {2.25f, 1},  // the gap below the centre: the next row
      {2.15f, 1},  // the lower half of row 0 belongs to row 1
      {0.75f, 2},  // the gap below row 1's centre: past the rows in use
  };
  for (const Case& c : rows) EXPECT_EQ(layout.GetIndexYWithPositionY(c.at), c.index) << "y " << c.at;
}

}  // namespace

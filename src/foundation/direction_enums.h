/*
 * Names four directions plus None, the value of a zero-initialised DirectionId.
 */
#pragma once

// Screen directions.
struct DirectionEnums {
  enum class DirectionId : int { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };
};

#pragma once

#include <string>

namespace engine {
class ArtCache;
}

// The art names of the board's pictures that no table names.
struct BoardArt {
  static constexpr const char* Cell = "board_cell";
  static constexpr const char* CellOutline = "board_cell_outline";
  static constexpr const char* CellAway = "board_cell_away";
  static constexpr const char* DeleteArea = "board_delete_area";
  static constexpr const char* DeathLine = "board_death_line";
  static constexpr const char* Sparkle = "fx_sparkle";
  static constexpr const char* Burst = "fx_burst";
  static constexpr const char* Flower = "fx_flower";
  static constexpr const char* Coin = "fx_coin";
  static constexpr const char* StarExp = "fx_star_exp";
  static constexpr const char* Sunshine = "fx_sunshine";
  static constexpr const char* Explosion = "fx_explosion";
};

// Registers every picture the board shows: the planes "plane_01" ... "plane_30", the level badges
// "badge_01" ... "badge_30", the boxes "box_random", "box_reward" and "box_shop" (the names the
// image tables in data/ use), and the BoardArt pictures.
void RegisterBoardArt(engine::ArtCache& art);

// "plane_07", "badge_12": the table's name of a level's picture.
std::string LevelArtName(const char* prefix, int level);

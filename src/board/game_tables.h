#pragma once

#include <string_view>

#include "board/image_tables.h"
#include "board/item_node_group_data.h"
#include "board/level_data.h"
#include "board/random_reward.h"
#include "board/share_data.h"

namespace engine {
class DataFiles;
}

// The item and level tables, loaded once at start and read-only afterwards; the managers keep
// references into one instance. Each table is one file of the data folder.
struct GameTables {
  static constexpr std::string_view ItemNodesFile = "item_nodes.json";
  static constexpr std::string_view LevelsFile = "levels.json";
  static constexpr std::string_view RewardBoxOddsFile = "random_reward.json";
  static constexpr std::string_view TouchBoxOddsFile = "random_touch_box.json";
  static constexpr std::string_view UnlockRewardsFile = "share.json";
  static constexpr std::string_view ItemImagesFile = "item_node_images.json";
  static constexpr std::string_view NumberIconsFile = "number_icons.json";
  static constexpr std::string_view BoxImagesFile = "box_images.json";
  static constexpr std::string_view RewardIconsFile = "reward_icons.json";
  static constexpr std::string_view CurrencyImagesFile = "currency_images.json";

  ItemNodeGroupData ItemNodes;   // plane levels 1 ... 30
  LevelData Levels;              // player levels
  RandomReward RewardBoxOdds;    // plane levels of reward boxes
  RandomReward TouchBoxOdds;     // plane levels of tap boxes
  ShareData UnlockRewards;       // coins for a plane level's first unlock
  ItemNodeImage ItemImages;      // plane images by level
  NumberIcon NumberIcons;        // slot level badges
  BoxData BoxImages;             // box images by kind
  RewardIcon RewardIcons;        // reward images
  CurrencyImage CurrencyImages;  // currency images

  // Reads and checks every table from the data folder. Throws engine::DataFileError when a file is
  // missing or not JSON, DataError naming the file, row and field of the first bad value; the game
  // shows the message and stops.
  static GameTables Load(const engine::DataFiles& files);
};

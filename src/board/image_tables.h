#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/box_enums.h"
#include "foundation/currency_enums.h"
#include "foundation/reward_enums.h"

// The small tables that map a level or an id to an image. An image is the name of a sprite
// ("plane_07", "box_reward", "badge_12"), a plain text that the art layer resolves when it draws; the
// tables neither know nor check which sprites exist. Every lookup answers the image of the first row
// whose key matches, or an empty name ("no image") when none does. Each table is one file in data/:
//   {"<rows field>": [{"<key field>": <key>, "<image field>": "<sprite name>"}, ...]}
// where an id key is written as its name ("RewardBox") and keys are unique within a table.

// Plane images by plane level. data/item_node_images.json: {"ItemProperties": [{"Level": 1, "Icon": ...}]}
class ItemNodeImage {
 public:
  struct ItemProperties {
    int Level = 0;
    std::string Icon;
  };

  ItemNodeImage() = default;
  // A table of these rows as given, unchecked.
  explicit ItemNodeImage(std::vector<ItemProperties> rows) : Properties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static ItemNodeImage FromJson(const nlohmann::json& table, std::string_view file);

  // The image of plane level level, or "" when no row has it.
  std::string_view GetIcon(int level) const;
  const std::vector<ItemProperties>& Properties() const { return Properties_; }

 private:
  std::vector<ItemProperties> Properties_;
};

// Level badge images of the board's slots. data/number_icons.json: {"NumberProperties": [{"id": 1, "icon": ...}]}
class NumberIcon {
 public:
  struct NumberProperty {
    int id = 0;
    std::string icon;
  };

  NumberIcon() = default;
  // A table of these rows as given, unchecked.
  explicit NumberIcon(std::vector<NumberProperty> rows) : Properties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static NumberIcon FromJson(const nlohmann::json& table, std::string_view file);

  // The badge image of number id, or "" when no row has it.
  std::string_view GetIcon(int id) const;
  const std::vector<NumberProperty>& Properties() const { return Properties_; }

 private:
  std::vector<NumberProperty> Properties_;
};

// Box images by kind. data/box_images.json: {"BoxProperties": [{"BoxId": "RewardBox", "Icon": ...}]}
class BoxData {
 public:
  struct BoxProperty {
    BoxEnums::BoxId BoxId = BoxEnums::BoxId::RandomBox;
    std::string Icon;
  };

  BoxData() = default;
  // A table of these rows as given, unchecked.
  explicit BoxData(std::vector<BoxProperty> rows) : Properties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static BoxData FromJson(const nlohmann::json& table, std::string_view file);

  // The image of a box of kind id, or "" when no row has it.
  std::string_view GetIcon(BoxEnums::BoxId id) const;
  const std::vector<BoxProperty>& Properties() const { return Properties_; }

 private:
  std::vector<BoxProperty> Properties_;
};

// Reward images. data/reward_icons.json: {"RewardIconProperties": [{"Id": "Diamonds", "Icon": ...}]}
class RewardIcon {
 public:
  struct RewardIconProperty {
    RewardEnums::RewardId Id = RewardEnums::RewardId::X5RewardCoins;
    std::string Icon;
  };

  RewardIcon() = default;
  // A table of these rows as given, unchecked.
  explicit RewardIcon(std::vector<RewardIconProperty> rows) : Properties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static RewardIcon FromJson(const nlohmann::json& table, std::string_view file);

  // The image of reward id, or "" when no row has it.
  std::string_view GetIcon(RewardEnums::RewardId id) const;
  const std::vector<RewardIconProperty>& Properties() const { return Properties_; }

 private:
  std::vector<RewardIconProperty> Properties_;
};

// Currency images on price buttons. data/currency_images.json:
//   {"CurrencyProperties": [{"CurrencyId": "Cash", "IconCurrency": ...}]}
class CurrencyImage {
 public:
  struct CurrencyProperty {
    CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Diamonds;
    std::string IconCurrency;
  };

  CurrencyImage() = default;
  // A table of these rows as given, unchecked.
  explicit CurrencyImage(std::vector<CurrencyProperty> rows) : Properties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static CurrencyImage FromJson(const nlohmann::json& table, std::string_view file);

  // The image of currency id, or "" when no row has it.
  std::string_view GetIconCurrency(CurrencyEnums::CurrencyId id) const;
  const std::vector<CurrencyProperty>& Properties() const { return Properties_; }

 private:
  std::vector<CurrencyProperty> Properties_;
};

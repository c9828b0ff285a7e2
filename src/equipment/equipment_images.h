#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/equipment_enums.h"

namespace engine {
class DataFiles;
}

// The pictures of the equipment abilities. An image is the name of registered art, which these
// tables neither know nor check; a lookup answers the first row of the ability, or "" (no image).

// The picture of each ability's row. data/equipment_images.json:
//   {"_Equipment": [{"id": "increase_damage", "Texture": "equipment_increase_damage"}, ...]}
class EquipmentImage {
 public:
  struct EquipmentProperty {
    EquipmentEnums::AbilityId id = EquipmentEnums::AbilityId::None;
    std::string Texture;
  };

  EquipmentImage() = default;
  explicit EquipmentImage(std::vector<EquipmentProperty> rows) : Equipment_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static EquipmentImage FromJson(const nlohmann::json& table, std::string_view file);

  std::string_view GetIcon(EquipmentEnums::AbilityId id) const;

 private:
  std::vector<EquipmentProperty> Equipment_;
};

// The small icon of each ability, by position as well as by ability. data/equipment_icons.json:
//   {"_EquipmentIconProperties": [{"Id": "increase_damage", "Icon": "equipment_increase_damage"}, ...]}
class EquipmentIconData {
 public:
  struct EquipmentIconProperty {
    EquipmentEnums::AbilityId Id = EquipmentEnums::AbilityId::None;
    std::string Icon;
  };

  EquipmentIconData() = default;
  explicit EquipmentIconData(std::vector<EquipmentIconProperty> rows) : EquipmentIconProperties_(std::move(rows)) {}
  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static EquipmentIconData FromJson(const nlohmann::json& table, std::string_view file);

  std::string_view GetIcon(EquipmentEnums::AbilityId id) const;
  // The ability of the row at index; None past the end.
  EquipmentEnums::AbilityId GetId(int index) const;
  int GetSize() const { return static_cast<int>(EquipmentIconProperties_.size()); }

 private:
  std::vector<EquipmentIconProperty> EquipmentIconProperties_;
};

// Both picture tables, as the scene loads them.
struct EquipmentPictureTables {
  static constexpr std::string_view ImagesFile = "equipment_images.json";
  static constexpr std::string_view IconsFile = "equipment_icons.json";

  EquipmentImage Images;
  EquipmentIconData Icons;

  static EquipmentPictureTables Load(const engine::DataFiles& files);
};

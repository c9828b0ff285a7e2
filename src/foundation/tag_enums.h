#pragma once

#include "foundation/enum_keys.h"

// Object tags the trigger zones check.
struct TagEnums {
  enum class TagId : int { Enemy = 0, DeathBox = 1 };

  static constexpr std::array<std::string_view, 2> TagKey = {"Enemy", "DeathBox"};

  // The tag text of id.
  static constexpr std::string_view GetKey(TagId id) { return KeyOfId(TagKey, id); }
};

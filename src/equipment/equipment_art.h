#pragma once

namespace engine {
class ArtCache;
}

// The equipment rows' art, registered by RegisterEquipmentArt: a picture per ability (named in
// data/equipment_images.json and data/equipment_icons.json), the row's plate and the icon of a
// price paid with a video (data/currency_images.json; the other currencies use the HUD's icons).
namespace equipment_art {

inline constexpr const char* EarnCoins = "equipment_earn_coins";
inline constexpr const char* DiscountBuy = "equipment_discount_buy";
inline constexpr const char* MultiReward = "equipment_multi_reward";
inline constexpr const char* DiscountUpgrade = "equipment_discount_upgrade";
inline constexpr const char* CritAmount = "equipment_crit_amount";
inline constexpr const char* CritRate = "equipment_crit_rate";
inline constexpr const char* Damage = "equipment_damage";
inline constexpr const char* VideoPrice = "currency_ads";
inline constexpr const char* IconFrame = "equipment_icon_frame";  // the round plate under a picture

}  // namespace equipment_art

void RegisterEquipmentArt(engine::ArtCache& art);

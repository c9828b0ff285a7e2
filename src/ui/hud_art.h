#pragma once

namespace engine {
class ArtCache;
}

// The names of the HUD's generated art, registered by RegisterHudArt.
namespace hud_art {

inline constexpr const char* TopBar = "hud_top_bar";        // the strips, drawn in the world at their size
inline constexpr const char* BottomBar = "hud_bottom_bar";
inline constexpr const char* Plate = "hud_plate";          // a counter's plate, 9-sliced
inline constexpr const char* CoinPlate = "hud_coin_plate";  // the coin counter's plate, drawn unstretched
inline constexpr const char* Panel = "hud_panel";          // the game-over card, 9-sliced
inline constexpr const char* Ribbon = "hud_ribbon";        // the new-wave banner
inline constexpr const char* Coin = "hud_coin";
inline constexpr const char* Diamond = "hud_diamond";
inline constexpr const char* Coca = "hud_coca";
inline constexpr const char* Plus = "hud_plus";
inline constexpr const char* LevelBadge = "hud_level_badge";
inline constexpr const char* BarBack = "hud_bar_back";     // a progress bar's groove
inline constexpr const char* BarFill = "hud_bar_fill";     // the experience fill
inline constexpr const char* TimerFill = "hud_timer_fill"; // the reward-box timer's fill
inline constexpr const char* TapBox = "hud_tap_box";
inline constexpr const char* Notice = "hud_notice";        // the red "!" marker
inline constexpr const char* Lock = "hud_lock";
inline constexpr const char* Soon = "hud_soon";            // the "not yet" badge: a clock on a grey pill
inline constexpr const char* Glow = "hud_glow";
inline constexpr const char* Sparkle = "hud_sparkle";

// Round button faces.
inline constexpr const char* ButtonBlue = "hud_button_blue";
inline constexpr const char* ButtonOrange = "hud_button_orange";
inline constexpr const char* ButtonGreen = "hud_button_green";
inline constexpr const char* ButtonPurple = "hud_button_purple";

// Button icons.
inline constexpr const char* IconShop = "hud_icon_shop";
inline constexpr const char* IconUpgrade = "hud_icon_upgrade";
inline constexpr const char* IconSpeedUp = "hud_icon_speed_up";
inline constexpr const char* IconBoost = "hud_icon_boost";
inline constexpr const char* IconMoreCash = "hud_icon_more_cash";
inline constexpr const char* IconWheel = "hud_icon_wheel";
inline constexpr const char* IconMission = "hud_icon_mission";
inline constexpr const char* IconReward = "hud_icon_reward";
inline constexpr const char* IconSettings = "hud_icon_settings";

// Texels of the 9-sliced art kept unstretched at each edge.
inline constexpr int PlateBorder = 18;
inline constexpr int PanelBorder = 26;

}  // namespace hud_art

// Registers every piece of HUD art (re-registering replaces the shapes and keeps their ids).
void RegisterHudArt(engine::ArtCache& art);

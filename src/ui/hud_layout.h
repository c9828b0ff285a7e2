#pragma once
// Where the HUD sits on the 540 x 960 portrait screen, in logical pixels (origin top-left, y down;
// a position is an element's centre). It keeps around the board of the game scene (a 4 x 5 grid
// whose pictures and presses, full, take x 47 - 494 and y 380 - 869, with the delete area in the
// bottom-right corner at x 400 - 515, y 883 - 950):
//
//   y   0 -  96  top strip: level badge with the experience bar and the reward-box timer under it,
//                coins with profit per second, diamonds and Coca
//   y 112 - 360  side columns (x < 84 and x > 456) over the field's edges: wheel, missions, reward;
//                settings, more cash, boosts
//   y  96 - 872  free for the field and the board; the banners float over the field between the
//                side columns while they show
//   y 874 - 960  bottom strip, left of the delete area (x < 392): upgrades, shop, the tap box,
//                speed-up

#include "engine/vec2.h"

namespace hud_layout {

using engine::Vec2;

inline constexpr Vec2 Screen{540, 960};

// Top strip.
inline constexpr Vec2 TopBarCentre{270, 44};
inline constexpr Vec2 TopBarSize{556, 104};
inline constexpr Vec2 LevelBadge{46, 42};
inline constexpr float LevelBadgeSize = 72;
inline constexpr Vec2 ExpBar{140, 38};
inline constexpr Vec2 ExpBarSize{112, 22};
inline constexpr Vec2 RewardTimerIcon{98, 72};
inline constexpr float RewardTimerIconSize = 24;
inline constexpr Vec2 RewardTimerBar{150, 72};
inline constexpr Vec2 RewardTimerBarSize{76, 12};
inline constexpr Vec2 CoinPlate{300, 30};  // the coin counter is drawn in the world, here on screen
inline constexpr Vec2 CoinPlateSize{168, 44};
inline constexpr Vec2 CoinIcon{222, 30};
inline constexpr float CoinIconSize = 46;
inline constexpr Vec2 CoinText{310, 31};
inline constexpr Vec2 ProfitText{300, 72};
inline constexpr Vec2 DiamondPlate{464, 30};
inline constexpr Vec2 CocaPlate{464, 74};
inline constexpr Vec2 CurrencyPlateSize{132, 38};
inline constexpr float CurrencyIconOffset = -60;  // from the plate's centre
inline constexpr float CurrencyIconSize = 36;
inline constexpr float CurrencyTextOffset = -2;
inline constexpr float CurrencyPlusOffset = 58;
inline constexpr float CurrencyPlusSize = 28;

// Side columns.
inline constexpr float LeftColumn = 48;
inline constexpr float RightColumn = 492;
inline constexpr float ColumnTop = 150;
inline constexpr float ColumnStep = 86;
inline constexpr float SideButtonSize = 68;
inline constexpr float SideCaptionOffset = 42;  // from a side button's centre down to its caption

// Bottom strip.
inline constexpr Vec2 BottomBarCentre{270, 921};
inline constexpr Vec2 BottomBarSize{556, 94};
inline constexpr float BottomButtonY = 914;
inline constexpr float BottomButtonSize = 62;
inline constexpr float BottomCaptionOffset = 30;  // over the button's lower rim
inline constexpr float UpgradeButtonX = 40;
inline constexpr float ShopButtonX = 112;
inline constexpr float SpeedUpButtonX = 322;
inline constexpr Vec2 TapBox{212, 910};
inline constexpr float TapBoxSize = 84;
inline constexpr Vec2 TapBoxIcon{212, 916};
inline constexpr float TapBoxIconSize = 44;
inline constexpr Vec2 PricePlate{212, 946};
inline constexpr Vec2 PricePlateSize{100, 26};

// Banners over the field, between the side columns.
inline constexpr Vec2 NewWave{270, 240};
inline constexpr Vec2 NewWaveSize{352, 96};
inline constexpr Vec2 GameOver{270, 250};
inline constexpr Vec2 GameOverSize{352, 240};
inline constexpr float GameOverTextWidth = 312;

}  // namespace hud_layout

#pragma once
// Where the HUD sits on the 540 x 960 portrait screen, in logical pixels (origin top-left, y down;
// a position is an element's centre). The HUD keeps to the top strip, the bottom strip and two
// short side columns, so that the field, the weapon row, the board and its delete area in between
// stay clear:
//
//   y   0 -  96  top strip: level badge and experience bar, coins with profit per second, diamonds
//                and Coca
//   y 112 - 370  side columns (x < 84 and x > 456): wheel, missions, reward; settings, more cash
//   y  96 - 806  free for the field and the board (banners float over the field, between the side
//                columns, while they show)
//   y 806 - 864  the reward-box timer above the tap box (x 206 - 350 only)
//   y 864 - 960  bottom strip: upgrades, shop, the tap box, speed-up, boosts

#include "engine/vec2.h"

namespace hud_layout {

using engine::Vec2;

inline constexpr Vec2 Screen{540, 960};

// Top strip.
inline constexpr Vec2 TopBarCentre{270, 44};
inline constexpr Vec2 TopBarSize{556, 104};
inline constexpr Vec2 LevelBadge{46, 42};
inline constexpr float LevelBadgeSize = 72;
inline constexpr Vec2 ExpBar{140, 42};
inline constexpr Vec2 ExpBarSize{112, 22};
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

// Bottom strip.
inline constexpr Vec2 BottomBarCentre{270, 916};
inline constexpr Vec2 BottomBarSize{556, 104};
inline constexpr float BottomButtonY = 900;
inline constexpr float BottomButtonSize = 72;
inline constexpr float UpgradeButtonX = 56;
inline constexpr float ShopButtonX = 150;
inline constexpr float SpeedUpButtonX = 390;
inline constexpr float BoostButtonX = 484;
inline constexpr float LabelOffset = 42;  // from a button's centre down to its caption
inline constexpr Vec2 TapBox{270, 884};
inline constexpr float TapBoxSize = 112;
inline constexpr Vec2 TapBoxIcon{270, 892};
inline constexpr float TapBoxIconSize = 58;
inline constexpr Vec2 PricePlate{270, 938};
inline constexpr Vec2 PricePlateSize{128, 30};
inline constexpr Vec2 RewardTimerIcon{222, 818};
inline constexpr float RewardTimerIconSize = 30;
inline constexpr Vec2 RewardTimerBar{284, 818};
inline constexpr Vec2 RewardTimerBarSize{100, 14};

// Banners over the field.
inline constexpr Vec2 NewWave{270, 300};
inline constexpr Vec2 NewWaveSize{364, 96};  // between the side columns
inline constexpr Vec2 GameOver{270, 340};
inline constexpr Vec2 GameOverSize{364, 280};
inline constexpr float GameOverTextWidth = 320;

}  // namespace hud_layout

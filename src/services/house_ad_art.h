#pragma once

namespace engine {
class ArtCache;
}

// The names of the house ads' generated art, registered by RegisterHouseAdArt. The ads also show
// the board's planes ("plane_07"), which RegisterBoardArt registers.
namespace house_ad_art {

// Full-screen backdrops, 270 x 480 texels drawn at twice that.
inline constexpr const char* SkyBackdrop = "house_ad_sky";  // this game: a sky over green hills
inline constexpr const char* SeaBackdrop = "house_ad_sea";  // the harbour game: a harbour at sunset
inline constexpr const char* Ship = "house_ad_ship";        // the harbour game's tug, seen from the side
inline constexpr const char* TitlePlate = "house_ad_title_plate";  // 9-sliced
inline constexpr const char* Pill = "house_ad_pill";        // the dark pill behind the countdown, 9-sliced
inline constexpr const char* Tag = "house_ad_tag";          // the small pill saying it is an ad
inline constexpr const char* ButtonFace = "house_ad_button";  // the round face of skip and close
inline constexpr const char* SkipGlyph = "house_ad_skip";
inline constexpr const char* CloseGlyph = "house_ad_close";
inline constexpr const char* Gift = "house_ad_gift";        // what watching to the end earns
inline constexpr const char* Banner = "house_ad_banner";    // the banner's strip

inline constexpr int TitlePlateBorder = 28;
inline constexpr int PillBorder = 20;

}  // namespace house_ad_art

// Registers every piece of house-ad art (re-registering replaces the shapes and keeps their ids).
void RegisterHouseAdArt(engine::ArtCache& art);

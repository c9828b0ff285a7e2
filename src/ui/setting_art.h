#pragma once

namespace engine {
class ArtCache;
}

// The settings dialog's art, registered by RegisterSettingArt.
namespace setting_art {

inline constexpr const char* Track = "setting_track";          // a switch's groove
inline constexpr const char* KnobOn = "setting_knob_on";       // green with a tick
inline constexpr const char* KnobOff = "setting_knob_off";     // grey with a bar
inline constexpr const char* Sound = "setting_icon_sound";     // row icons
inline constexpr const char* Music = "setting_icon_music";
inline constexpr const char* Notification = "setting_icon_notification";
inline constexpr const char* Battery = "setting_icon_battery";
inline constexpr const char* Language = "setting_icon_language";
inline constexpr const char* Follow = "setting_icon_follow";   // a heart: the first fan page
inline constexpr const char* Talk = "setting_icon_talk";       // a speech bubble: the second
inline constexpr const char* Star = "setting_icon_star";       // on the rate button
inline constexpr const char* Chevron = "setting_chevron";      // "opens more" on the language button

}  // namespace setting_art

void RegisterSettingArt(engine::ArtCache& art);

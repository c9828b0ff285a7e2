#pragma once

namespace engine {
class ArtCache;
}

// The names of the boosts' generated art, registered by RegisterBoostsArt. The panels also use the
// HUD's icons (hud_art.h) and the dialogs' buttons (dialog_art.h).
namespace boosts_art {

inline constexpr const char* TimerPill = "boosts_timer_pill";   // a HUD countdown's plate
inline constexpr const char* Video = "boosts_video";            // the play mark of a video button
inline constexpr const char* SpeedLines = "boosts_speed_lines";  // the burst over the field as a speed-up starts
inline constexpr const char* Clock = "boosts_clock";            // a time jump's icon
inline constexpr const char* Balloon = "boosts_balloon";        // the floating bonus

}  // namespace boosts_art

// Registers every piece of the boosts' art (re-registering replaces the shapes and keeps their ids).
void RegisterBoostsArt(engine::ArtCache& art);

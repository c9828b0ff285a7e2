#pragma once

namespace engine {
class ArtCache;
}

// The names of the art every dialog is built with (the frame and its common buttons), registered by
// RegisterDialogArt.
namespace dialog_art {

inline constexpr const char* Card = "dialog_card";            // the panel, 9-sliced
inline constexpr const char* Header = "dialog_header";        // the title plate, 9-sliced
inline constexpr const char* Close = "dialog_close";          // the round close button
inline constexpr const char* Row = "dialog_row";              // a line of content, 9-sliced
inline constexpr const char* ButtonGreen = "dialog_button_green";    // wide buttons, 9-sliced
inline constexpr const char* ButtonBlue = "dialog_button_blue";
inline constexpr const char* ButtonOrange = "dialog_button_orange";

// Texels kept unstretched at each edge of the sliced art.
inline constexpr int CardBorder = 30;
inline constexpr int HeaderBorder = 24;
inline constexpr int RowBorder = 20;
inline constexpr int ButtonBorder = 22;

}  // namespace dialog_art

// Registers the dialogs' common art (re-registering replaces the shapes and keeps their ids).
void RegisterDialogArt(engine::ArtCache& art);

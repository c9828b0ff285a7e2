#pragma once

namespace engine {
class ArtCache;
}

// The art names of the message overlays, registered by RegisterMessageArt.
struct MessageArt {
  static constexpr const char* Panel = "message_panel";                 // dark translucent, rounded
  static constexpr const char* AcceptButton = "message_button_accept";  // green, rounded
  static constexpr const char* LaterButton = "message_button_later";    // slate blue, rounded
  static constexpr const char* CloseButton = "message_button_close";    // red disc with a cross
  static constexpr const char* Star = "message_star";
  static constexpr const char* ToastPill = "message_toast";
  // Texels kept unstretched at each edge of the sliced panels and buttons.
  static constexpr int PanelSlice = 24;
  static constexpr int ToastSlice = 26;
};

// Registers the overlays' art; call once with the presentation's cache before drawing them.
void RegisterMessageArt(engine::ArtCache& art);

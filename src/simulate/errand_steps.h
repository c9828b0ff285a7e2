#pragma once

#include <optional>

#include "engine/vec2.h"
#include "simulate/errand.h"
#include "ui/hud_panel.h"

namespace engine {
class Transform;
}
class DialogFrame;

// Steps and looks that the simulated player's errands share: the HUD's panel buttons, a dialog's
// opening and closing, a rewarded video watched to its end.
namespace errand_steps {

// The HUD has the panel's button and the player's level opens it.
bool PanelUsable(HudPanel panel);
// Where the panel's HUD button is on the screen.
engine::Vec2 HudButton(HudPanel panel);
// The first object named name under root, at any depth, or nullptr.
engine::Transform* FindInTree(engine::Transform& root, const char* name);

// A tap at a point of the screen, as an errand's act.
Errand::Outcome Tap(BoardHand& hand, engine::Vec2 screen);

// Taps the panel's HUD button and waits for the dialog to open and settle.
void OpenFromHud(Errand& errand, HudPanel panel, const DialogFrame& frame);
// Waits for the dialog's pop-in to end (the frame is open already).
void Settle(Errand& errand, const DialogFrame& frame);
// The back key, then waits for the dialog to close.
void CloseWithBack(Errand& errand, const DialogFrame& frame);
// Waits for the video a tap asked for, watches it to its end and closes it, counting it in watched.
void WatchVideo(Errand& errand, int& watched);
// An ad on the screen that no errand asked for, closed once it allows: nullopt when none shows.
std::optional<Errand> FinishShownAd(int& closed);

}  // namespace errand_steps

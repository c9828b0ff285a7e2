#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class WheelLuckyData;
class WheelLuckyManager;

// Builds the lucky wheel's dialog, hidden, in its dialog frame: the wheel with a picture and an
// amount on each slice of data under a pointer, the spin count and the time to the next spin, the
// video and diamond buttons, and the reward popup. The manager and its view go on managers. The
// art comes from RegisterDialogArt, RegisterHudArt, RegisterMissionArt and RegisterWheelArt.
WheelLuckyManager& BuildWheelDialog(engine::Engine& engine, engine::GameObject& managers, const WheelLuckyData& data);

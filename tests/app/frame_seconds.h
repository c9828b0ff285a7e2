#pragma once
// The frame these tests step the game by: one of the 60 a second a headless run plays by default.

inline constexpr float FrameSeconds = 1.0f / 60.0f;

#pragma once

namespace engine {
class ArtCache;
}

// The art names of the guided first game, registered by RegisterTutorialArt.
struct TutorialArt {
  static constexpr const char* Hand = "tutorial_hand";        // a white pointing hand, fingertip up-left
  static constexpr const char* Pilot = "tutorial_pilot";      // the squadron's pilot in helmet and goggles
  static constexpr const char* Speech = "tutorial_speech";    // a light rounded speech panel
  static constexpr int SpeechSlice = 24;                      // texels kept unstretched at its edges
  // Where the hand's fingertip sits in its art, as a share of its width and height from the top-left.
  static constexpr float HandTipX = 0.30f;
  static constexpr float HandTipY = 0.06f;
};

// Registers the guided first game's art; call once with the presentation's cache before drawing it.
void RegisterTutorialArt(engine::ArtCache& art);

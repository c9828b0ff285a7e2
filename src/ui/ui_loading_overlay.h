#pragma once

#include "engine/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine
class LoadingManager;

// The scene references of the loading overlay; any of them may be missing, and a missing one is
// skipped.
struct UILoadingOverlayParts {
  engine::CanvasGroup* group = nullptr;       // the whole overlay's opacity
  engine::Image* progress_bar = nullptr;      // filled from the left
  engine::Text* progress_text = nullptr;      // "42%"
  engine::Text* information_text = nullptr;   // the loader's text line
  engine::Transform* formation = nullptr;     // the planes that bob over the title
};

// The view of LoadingManager, on the loader's object: each frame it gives the overlay the loader's
// opacity and text line, and fills the bar towards the load's progress at a steady pace, so that
// the bar moves smoothly through the second the overlay stays up rather than jumping with a load
// that is ready in a frame.
class UILoadingOverlay final : public engine::Component {
 public:
  // Bar filled per second while it catches up with the load: 0.9 (a load waiting to switch) in
  // three quarters of the loader's shortest overlay, the rest as the scene comes in.
  static constexpr float FillPerSecond = 1.2f;
  // How far and how often the formation bobs, pixels and cycles a second.
  static constexpr float BobPixels = 5.0f;
  static constexpr float BobPerSecond = 0.8f;

  UILoadingOverlay(LoadingManager& loader, const UILoadingOverlayParts& parts);

  // Starts an empty bar for each load.
  void OnEnable() override;
  void LateUpdate() override;

  float ShownProgress() const { return shown_; }
  const UILoadingOverlayParts& Parts() const { return Parts_; }

 private:
  void WriteProgressText();

  LoadingManager* Loader_;
  UILoadingOverlayParts Parts_;
  float shown_ = 0.0f;
  int shownPercent_ = -1;
  float formationY_ = 0.0f;
  float bobSeconds_ = 0.0f;
};

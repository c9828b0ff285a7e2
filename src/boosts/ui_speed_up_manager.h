#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/vec2.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// The speed-up dialog's view: the time left on a bar and in words, what one more purchase adds,
// and the two ways to buy it (a video, free, or diamonds). It also tells the speed-up's marker on the
// HUD (UISpeedUpHub) whether a boost runs and how long it has left.
class UISpeedUpManager final : public engine::Component {
 public:
  // Scene data.
  engine::Transform* TransformSpeedUpHud_ = nullptr;  // the dialog's card
  engine::Text* TextDiamonds_ = nullptr;               // the price in diamonds
  engine::Image* ImageProcessTime_ = nullptr;          // the time left, filled 0..1 of the longest boost
  engine::Text* TextProcessTime_ = nullptr;
  engine::Text* DescriptionAddSeconds_ = nullptr;
  engine::Text* LabelSpeedUp_ = nullptr;               // the title
  engine::Text* LabelFree_ = nullptr;                  // the video button's caption
  engine::Text* DescriptionSpeedIn_ = nullptr;

  // Raised with true when a boost starts and false when it ends.
  engine::Event<bool> HandleStateSpeedUpHub;
  // Raised with the time left as "mm:ss" at every count and purchase.
  engine::Event<const std::string&> HandleStateSpeedUpTime;
  bool IsEnable = false;  // the dialog is shown

  // Writes the price.
  void Init();
  // Shows the time left: on the bar and in words while the dialog is shown, to the HUD's marker always.
  void UpdateTimeProcess(int seconds);
  void EnableTimeProcess() { HandleStateSpeedUpHub.Raise(true); }
  void DisableTimeProcess() { HandleStateSpeedUpHub.Raise(false); }
  // Shown and hidden with the dialog.
  void EnableHub();
  void DisableHub() { IsEnable = false; }
  // The texts of the chosen language.
  void RefreshLanguage();

  // The buttons: the tap sound is the manager's.
  void FreeSpeedUp();
  void BuySpeedUpDiamonds();
  // The close button, the back key and a tap outside: the tap sound, then the dialog closes.
  void Close();

  // Where the diamond price is on the screen (logical pixels).
  engine::Vec2 GetPositionDiamonds() const;

 private:
  std::string TimeText_;
};

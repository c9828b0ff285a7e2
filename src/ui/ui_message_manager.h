#pragma once

#include <string_view>

#include "engine/component.h"

namespace engine {
class ArtRef;
class Image;
class Text;
class Transform;
}  // namespace engine

// The scene references of the message overlays; any of them may be missing, and a missing one is
// skipped. The four overlays are shown and hidden through their objects' active flags.
struct UIMessageManagerParts {
  engine::Transform* TransformMessageHud_ = nullptr;  // the message line
  engine::Transform* TransformNoticeHud_ = nullptr;   // the notice with an icon
  engine::Transform* TransformForceGroup_ = nullptr;  // the modal force message
  engine::Transform* transform_rate_hud = nullptr;    // the rate prompt
  engine::Text* MessageText_ = nullptr;
  engine::Text* NoticeText_ = nullptr;
  engine::Image* NoticeIcon_ = nullptr;
  engine::Text* ForceText_ = nullptr;
  engine::Text* label_accept_force = nullptr;           // the force message's accept button
  engine::Transform* transform_close_update = nullptr;  // the force message's close button
  engine::Text* Description_Rate_ = nullptr;
  engine::Text* label_rate_now = nullptr;
  engine::Text* label_rate_later = nullptr;
};

// The view of MessageManager: shows, hides and fills the four overlays, and answers their buttons.
class UIMessageManager final : public engine::Component {
 public:
  // Seconds of the pop-in, from nothing to full size with a little overshoot.
  static constexpr float PopInSeconds = 0.2f;

  explicit UIMessageManager(const UIMessageManagerParts& parts) : Parts_(parts) {}

  // Show with the pop-in.
  void EnableMessageHud();
  void EnableNoticeHud();
  void EnableRateHud();
  // Shows the force message at once.
  void EnableForceHud();

  // The force message is on screen.
  bool IsForceHudShown() const;

  // Hide at once.
  void DisableMessageHud();
  void DisableNoticeHud();
  void DisableRateHud();

  void SetMessage(std::string_view text);
  void SetNotice(std::string_view text, const engine::ArtRef& icon);
  // The force message's text; its accept button reads the localised "update now".
  void SetForceMessage(std::string_view text);
  // Shows or hides the force message's close button.
  void SetCloseState(bool status);
  // The rate prompt's description, with the localised "rate now" and "later" on its buttons.
  void SetRate(std::string_view message);
  // The same with the "rate now" label given.
  void SetRate(std::string_view message, std::string_view rateNowLabel);

  // Button actions.
  // A tap on the message line or the notice puts it away early.
  void CloseMessage();
  void CloseNotice();
  void DisableForceHud();
  // The force message's accept button: runs the message's completion once.
  void AcceptMessage();
  // The force message's close button: runs the message's close callback once.
  void CloseForceMessage();
  // Opens the store page (ApplicationManager::OpenUrlStore) and remembers that the player went to
  // rate the game.
  void AcceptRate();
  // "Later": the prompt may come back at the next trigger.
  void CloseRate();

  const UIMessageManagerParts& Parts() const { return Parts_; }

 private:
  void PopIn(engine::Transform* overlay);
  void Hide(engine::Transform* overlay);
  void PlayTap();

  UIMessageManagerParts Parts_;
};

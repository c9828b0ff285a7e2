#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine_handle.h"
#include "foundation/singleton.h"

namespace engine {
class GameObject;
class Routine;
class Text;
}  // namespace engine

// The small banner at the top of the screen that announces earned reward coins ("You have earned
// 10 coin(s)!"). One message at a time: a message that comes while another shows is dropped, not
// queued. It also shows, once, a message an earlier run left for the next start in the preferences.
//
// Persistent across scene loads; a second copy destroys itself.
class NotificationController final : public Singleton<NotificationController> {
 public:
  // The preferences a message for the next start is left in (nothing in the game writes them yet).
  static constexpr std::string_view ShowNextStartKey = "showNotificationNextStart";
  static constexpr std::string_view MessageNextStartKey = "notificationMessageNextStart";

  // label: the banner's text; banner: the object shown and hidden (usually a child of this one,
  // which stays active so that its routine runs); seconds: hideAfter.
  NotificationController(engine::Text& label, engine::GameObject& banner, float seconds)
      : textMessage(&label), hideAfter(seconds), Banner_(&banner) {}

  engine::Text* textMessage;
  float hideAfter;  // game seconds a message stays

  engine::Event<> onShow;
  engine::Event<> onHide;

  bool IsVisible() const { return isVisible_; }

  // Shows message for hideAfter seconds, unless a message shows already.
  void ShowNotification(std::string_view message);
  void HideNotification();

  void Start() override;

 private:
  engine::Routine HideLater();

  engine::GameObject* Banner_;
  bool isVisible_ = false;
  engine::RoutineHandle HideRoutine_;
};

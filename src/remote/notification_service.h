#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

// One local notification as the game asks for it: shown after delay, even with the game closed,
// unless cancelled first. A phone's notification carries everything here; a desktop shows the
// title and message and passes on what its notifier knows (the sound), the rest is only recorded.
struct NotificationRequest {
  struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
  };

  int id = 0;                     // a later request with the same id replaces this one
  std::chrono::seconds delay{0};  // from the moment it is scheduled
  std::string title{};
  std::string message{};
  Colour colour{};
  bool sound = true;
  bool vibration = true;
  bool lights = true;
  std::string largeIcon{};  // the icon's resource name, e.g. "notify_icon_big"
  std::string soundName{};  // the sound's resource name, e.g. "notification_sound"
  std::string channel{};    // the channel it is posted in, e.g. "default"
  // No actions: a tap on the notification only brings the game up.

  friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

// The platform's local notifications: schedules them for later and cancels those still pending.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Schedules request, replacing a pending one with the same id.
  virtual void Schedule(const NotificationRequest& request) = 0;
  // Cancels the pending notifications with these ids; an id with none pending is skipped.
  virtual void Cancel(std::span<const int> ids) = 0;
};

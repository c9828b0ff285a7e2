#pragma once

#include <functional>
#include <string_view>

#include "engine/routine_handle.h"
#include "foundation/message_manager_interface.h"
#include "foundation/singleton.h"

namespace engine {
class ArtRef;
class Routine;
}  // namespace engine
class UIMessageManager;

// Every short alert, the mission notices, the modal force message and the rate-the-game prompt.
// Messages are not queued: a new text replaces the one on screen and keeps its overlay up a little
// longer. Texts arrive already localised.
//
// The message line stays for 1-second steps while time is left (each message resets the time to one
// step), the notice the same with two steps; the force message stays until one of its buttons is
// pressed; the rate prompt waits for the open full-screen panel, if any, to close.
class MessageManager final : public Singleton<MessageManager>, public IMessageManager {
 public:
  // Seconds a message line (notice) stays after the latest text, counted in 1-second steps.
  static constexpr float MessageSeconds = 1.0f;
  static constexpr float NoticeSeconds = 2.0f;

  // view: the overlays; without one every call only keeps its timing.
  explicit MessageManager(UIMessageManager* view);

  // Run once when the force message is closed with its close button; may be empty.
  std::function<void()> OnCloseForceMessage;

  // The message line with text.
  void ShowMessage(std::string_view text) override;
  // The notice with text and icon; a new one (not one replacing another) plays the notice sound.
  void ShowNotice(std::string_view text, const engine::ArtRef& icon);
  // The modal message, with the close button only when can_close; the callbacks (either may be
  // empty) replace any stored ones and run at most once, on accept or on close.
  void ShowForceMessage(std::string_view text, bool can_close, std::function<void()> onCompleted,
                        std::function<void()> onClose);
  // Asks for the rate prompt: only while the game was never rated, unless is_force_open, and not
  // while a prompt already waits. It appears as soon as no full-screen panel is open.
  void ShowRate(bool is_force_open);

  // True once the application controller asked for the rate prompt since this manager was created.
  bool IsRateAsked() const override { return IsRateAsked_; }
  // Sets the asked flag and asks for the prompt (ShowRate(false)) with these two texts.
  void AskRate(std::string_view description, std::string_view buttonLabel) override;

  // Hide one overlay at once; the next message or notice pops in again.
  void DisableMessageHud();
  void DisableNoticeHud();
  void DisableForceHud();

  // Run the stored callback, if any, and forget it first, so that a callback may show the next
  // force message with callbacks of its own.
  void DoCompletedForceMessage();
  void DoCloseForceMessage();

  // The force message is on screen.
  bool IsEnableForce() const;
  // The message line (notice) is up and its hide routine runs.
  bool IsEnableMessage() const { return IsEnableMessage_; }
  bool IsEnableNotice() const { return IsEnableNotice_; }
  // The rate prompt is waiting for the open panel to close.
  bool IsCheckEnableRate() const { return IsCheckEnableRate_; }

  // Put away: a routine stopped with the component could not hide its overlay any more.
  void OnDisable() override;

 private:
  enum class TimedOverlay { Message, Notice };
  // Hides the overlay after its time left runs out, taking it in 1-second steps.
  engine::Routine HideWhenTimeIsUp(TimedOverlay overlay);
  engine::Routine WaitForNoDialog();
  void RequestRate(std::string_view description, std::string_view buttonLabel, bool is_force_open);

  UIMessageManager* UiMessageManager_;
  float TimeDisable_ = 0;
  float TimeDisableNotice_ = 0;
  bool IsEnableMessage_ = false;
  bool IsEnableNotice_ = false;
  bool IsCheckEnableRate_ = false;
  std::function<void()> OnCompletedForceMessage_;
  bool IsRateAsked_ = false;
  engine::RoutineHandle MessageRoutine_;
  engine::RoutineHandle NoticeRoutine_;
  engine::RoutineHandle RateRoutine_;
};

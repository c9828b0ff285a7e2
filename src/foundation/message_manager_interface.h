#pragma once

#include <string_view>

// What the application controller asks of the message manager: the short alert banner and the rating
// prompt. The message manager implements it as a scene component; the controller looks it up in the
// scene each time, so without one the alerts and the rating prompt do nothing.
class IMessageManager {
 public:
  virtual ~IMessageManager() = default;
  // Shows text in the alert banner for 1 s; a banner already on screen keeps its hide routine.
  virtual void ShowMessage(std::string_view text) = 0;
  // True once the rating prompt was asked for since the app started.
  virtual bool IsRateAsked() const = 0;
  // Sets the asked flag, starts the rating routine (CheckShowRate) and sets the prompt's description
  // and button label.
  virtual void AskRate(std::string_view description, std::string_view buttonLabel) = 0;
};

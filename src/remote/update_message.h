#pragma once

#include <string>

#include "engine/component.h"
#include "foundation/dialog.h"
#include "ui/url_opener.h"

// The message that a newer version of the game is published: MessageManager's force message with
// the "update now" button, which opens the game's store page, and, when the version may be skipped,
// a close button that remembers the version as skipped (Contains::LastVersionUpdate), so that it is
// not announced again.
//
// It is one of the game's dialogs: it waits in the DialogQueue until no other dialog is open, so it
// never covers a panel the player is reading, holds the queue while it is shown, stops the board's
// touch, and the back key closes it as its close button does (only when it may be skipped).
class UpdateMessage final : public engine::Component, public IDialog {
 public:
  // storeUrl: the game's store page; openInBrowser false only logs it (tests, headless runs).
  UpdateMessage(std::string storeUrl, bool openInBrowser) : StoreUrl_(std::move(storeUrl)), Opener_(openInBrowser) {}

  // Asks for the message about version, skippable or not; it opens when the screen is free.
  void Show(long long version, bool canSkip);

  // IDialog: registers as the open dialog and shows the force message, when there is a message
  // manager; puts it away again.
  void EnableHud() override;
  void DisableHud() override;

  // Between EnableHud and the message's end.
  bool IsOpen() const { return IsOpen_; }
  const std::string& StoreUrl() const { return StoreUrl_; }

  // The back key; and the end of the dialog when something else put the force message away.
  void Update() override;

 private:
  void Accept();
  void Skip();
  // Gives the screen back: the dialog registration and the board's touch.
  void Release();

  std::string StoreUrl_;
  UrlOpener Opener_;
  long long Version_ = 0;
  bool CanSkip_ = false;
  bool IsOpen_ = false;
  long long OpenedOnFrame_ = -1;
};

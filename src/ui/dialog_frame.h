#pragma once
// The frame every panel of the game is shown in: a dimmed backdrop over the board, a card that pops
// in and out, a title, a close button, and the back key (Esc) or a tap outside the card to close.
//
// A panel is built once, when the scene is, and only shown and hidden after that. Its builder asks
// for a frame and puts only its own content on the card, the way the HUD builder builds the HUD:
//
//   DialogFrame& frame = BuildDialogFrame(engine, {.name = "Shop", .size = {460, 700},
//                                                  .title = &ApplicationLanguage::Text_label_shop});
//   engine::Text& caption = hud_widgets::Label(engine, frame.content(), "Caption", frame.At({0, -120}),
//                                              {300, 40}, hud_widgets::Bold(24));
//   frame.Localise(caption, ApplicationLanguage::Text_label_buy);  // rewritten on a language change
//   auto& shop = frame.gameObject().AddComponent<ShopManager>(frame);
//
// and its manager (an IDialog) opens and closes through it:
//
//   void ShopManager::EnableHud() { Frame_->Open(*this); /* fill in the content */ }
//   void ShopManager::DisableHud() { Frame_->Close(*this); }
//   Frame_->onCloseRequested.Add<&ShopManager::CloseHud>(this);  // the tap sound, then DisableHud
//
// Open registers the panel as the one open dialog (ApplicationManager::SetDialog, which closes the
// panel open before), stops the board's touch and shows the frame; Close hides it, gives the touch
// back and clears the registration. The close button, the back key and a tap on the backdrop raise
// onCloseRequested (or, with nobody listening, call the panel's DisableHud). A panel that must not
// interrupt another (level-up, unlock, offline earnings) opens through DialogQueue instead, which
// waits until the screen is free.

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/payload.h"
#include "engine/subscription.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class CanvasGroup;
class Engine;
class Text;
class Transform;
}  // namespace engine
class IDialog;

// What BuildDialogFrame makes.
struct DialogFrameDef {
  std::string name;                    // the dialog's object, e.g. "Settings"
  engine::Vec2 size{460.0f, 640.0f};   // the card, logical pixels, centred on the screen
  const std::string* title = nullptr;  // a localised text (a static of ApplicationLanguage); none: no title
};

class DialogFrame final : public engine::Component {
 public:
  static constexpr float OpenSeconds = 0.25f;   // real seconds of the pop-in
  static constexpr float CloseSeconds = 0.15f;  // real seconds of the pop-out
  static constexpr int SortOrder = 100;         // above the HUD (10), under the message overlays (1000)

  // The frame's objects, made by BuildDialogFrame.
  struct Parts {
    engine::CanvasGroup* group = nullptr;  // on the dialog's root: fades the whole dialog
    engine::Transform* card = nullptr;
    engine::Button* backdrop = nullptr;    // the dim area around the card
    engine::Button* close = nullptr;
    engine::Text* title = nullptr;         // none without a title
  };

  DialogFrame(const Parts& parts, const std::string* title);

  // The card, which the panel builds its content under.
  engine::Transform& content() const;
  // The screen point at offset (logical pixels, y down) from the card's centre.
  engine::Vec2 At(engine::Vec2 offset) const;
  // The title's label; nullptr for a frame without a title.
  engine::Text* title() const { return Parts_.title; }
  // The close button.
  engine::Button& closeButton() const { return *Parts_.close; }
  // Its world position, where the guide's hand points.
  engine::Vec2 PositionOfClose() const;

  // Writes text on label now and again at every language change (text: a static of
  // ApplicationLanguage, which the language service rewrites).
  void Localise(engine::Text& label, const std::string& text);
  // Raised at every language change after the frame's own labels are rewritten, for the texts a
  // panel builds from others.
  engine::Event<> onRefreshLanguage;
  // The player asked to close the dialog: its close button, the back key or a tap outside the card.
  engine::Event<> onCloseRequested;

  // Registers owner as the open dialog, stops the board's touch, writes the labels and pops the card
  // in. Opening again while open starts the pop-in again.
  void Open(IDialog& owner);
  // When owner opened the frame: gives the board's touch back, clears the registration and pops the
  // card out. Does nothing otherwise.
  void Close(IDialog& owner);
  // Between Open and Close.
  bool IsOpen() const { return Owner_ != nullptr; }
  // From Open until the pop-out has ended.
  bool IsShown() const;

  // Rewrites the labels and raises onRefreshLanguage.
  void RefreshLanguage();
  // What the close button, the back key and a tap outside do while the dialog is open: raises
  // onCloseRequested, or with nobody listening closes the dialog through its DisableHud.
  void RequestClose();

  void Awake() override;
  // The back key closes the dialog that is open.
  void Update() override;

 private:
  void HandleRefreshLanguage(const engine::Payload&) { RefreshLanguage(); }

  Parts Parts_;
  const std::string* Title_;
  std::vector<std::pair<engine::Text*, const std::string*>> Labels_;
  IDialog* Owner_ = nullptr;
  long long OpenedOnFrame_ = -1;
  // Last, so that it goes before what its handler reads.
  engine::Subscription LanguageListener_;
};

// Builds a hidden dialog frame on a canvas of its own (DialogFrame::SortOrder) with the art of
// RegisterDialogArt, and returns it; its object is the dialog's root.
DialogFrame& BuildDialogFrame(engine::Engine& engine, const DialogFrameDef& def);

/*
 * Builds the shared dialog window and runs its opening, closing and texts. BuildDialogFrame makes
 * the objects once and leaves them hidden; Open and Close then switch touch, registration and
 * animation for the panel that owns the frame. Owner_ is the state the rest depends on: it is set
 * from Open to Close, and while it is null, close requests and the back key are ignored, even if
 * the card is still fading out.
 */
#include "ui/dialog_frame.h"

#include "board/game_manager.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/dialog.h"
#include "ui/dialog_art.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_screen.h"
#include "ui/hud_widgets.h"

namespace {

using engine::Vec2;

constexpr engine::Color BackdropColor{0, 0, 0, 160};
constexpr Vec2 HeaderSize{300, 64};
constexpr float TitleInset = 22;  // the ribbon's rounded ends, where a title's letters would spill over
constexpr float CloseSize = 60;
constexpr float ClosedScale = 0.85f;  // the card shrinks to this as it goes

}  // namespace

DialogFrame::DialogFrame(const Parts& parts, const std::string* title) : Parts_(parts), Title_(title) {}

engine::Transform& DialogFrame::content() const { return *Parts_.card; }

Vec2 DialogFrame::At(Vec2 offset) const { return Parts_.card->position() + offset; }

Vec2 DialogFrame::PositionOfClose() const { return HudWorldOfScreen(Parts_.close->transform().position()); }

// Both addresses are kept and read again on each refresh, so the label and the string must live as
// long as the frame refreshes them; a temporary string would dangle.
void DialogFrame::Localise(engine::Text& label, const std::string& text) {
  label.SetText(text);
  Labels_.emplace_back(&label, &text);
}

void DialogFrame::Awake() {
  LanguageListener_ = ActionManagerExtension::SubscribeActionEvent<&DialogFrame::HandleRefreshLanguage>(
      this, ActionEnums::ActionID::RefreshLanguage, this);
}

void DialogFrame::RefreshLanguage() {
  if (Parts_.title != nullptr && Title_ != nullptr) Parts_.title->SetText(*Title_);
  for (const auto& [label, text] : Labels_) label->SetText(*text);
  onRefreshLanguage.Raise();
}

bool DialogFrame::IsShown() const { return gameObject().activeSelf(); }

void DialogFrame::Open(IDialog& owner) {
  // Registering comes first because it closes the panel open before, whose Close turns the board's
  // touch back on; DisableTouch below must have the last word.
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(&owner);
  Owner_ = &owner;
  OpenedOnFrame_ = time().frameCount;
  if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
  RefreshLanguage();

  engine::GameObject& root = gameObject();
  engine::GameObject& card = Parts_.card->gameObject();
  engine::Tweens& tweens = this->tweens();
  // A pop-out still running would otherwise finish during the new opening and deactivate the root.
  tweens.Kill(root);
  tweens.Kill(card);
  root.SetActive(true);
  Parts_.group->interactable = true;
  Parts_.group->blocksRaycasts = true;
  Parts_.group->SetAlpha(0.0f);
  // The fade takes 0.15 s of the 0.25 s pop, so the card is fully opaque while it settles from its
  // overshoot.
  tweens.Fade(*Parts_.group, 1.0f, OpenSeconds * 0.6f).SetUpdate(true);
  Parts_.card->SetLocalScale({0.0f, 0.0f});
  tweens.Scale(card, 1.0f, OpenSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void DialogFrame::Close(IDialog& owner) {
  if (Owner_ != &owner) return;
  // Cleared before the calls below, so a nested Close returns at the check above.
  Owner_ = nullptr;
  if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(&owner);

  // Presses go to what lies below at once; only the picture lingers.
  Parts_.group->interactable = false;
  Parts_.group->blocksRaycasts = false;
  engine::Tweens& tweens = this->tweens();
  tweens.Kill(Parts_.card->gameObject());
  tweens.Kill(gameObject());
  tweens.Scale(Parts_.card->gameObject(), ClosedScale, CloseSeconds).SetEase(engine::Ease::InBack).SetUpdate(true);
  // Until the fade ends, IsOpen is false but IsShown is still true.
  tweens.Fade(*Parts_.group, 0.0f, CloseSeconds).SetUpdate(true).OnComplete([this] { gameObject().SetActive(false); });
}

void DialogFrame::Update() {
  if (Owner_ == nullptr || !input().backPressedThisFrame()) return;
  // The press that opened this dialog (closing another, say) is not also the one that closes it.
  if (OpenedOnFrame_ == time().frameCount) return;
  const ApplicationManager* app = ApplicationManager::InstanceAwake();
  // Only the registered dialog answers the back key; without an ApplicationManager, having an
  // owner is enough.
  if (app != nullptr && app->OpenDialog() != Owner_) return;
  RequestClose();
}

void DialogFrame::RequestClose() {
  if (Owner_ == nullptr) return;
  // A listener takes over the closing entirely and must itself lead to DisableHud for the dialog
  // to go; with none, DisableHud is called here and leads back to Close.
  if (onCloseRequested.Count() > 0) {
    onCloseRequested.Raise();
  } else {
    Owner_->DisableHud();
  }
}

DialogFrame& BuildDialogFrame(engine::Engine& engine, const DialogFrameDef& def) {
  using namespace hud_widgets;
  engine::GameObject& root = engine::CreateObject(engine, def.name + " Dialog");
  root.AddComponent<engine::UICanvas>().sortOrder = DialogFrame::SortOrder;
  DialogFrame::Parts parts;
  parts.group = &root.AddComponent<engine::CanvasGroup>();
  const engine::Screen& screen = engine::ScreenOf(engine);
  const Vec2 centre{screen.width / 2, screen.height / 2};

  // The backdrop and the card are siblings: a press on the card is not a press on the backdrop.
  engine::Image& backdrop =
      Picture(engine, root.transform(), "Backdrop", nullptr, centre, {screen.width, screen.height}, BackdropColor);
  parts.backdrop = &backdrop.gameObject().AddComponent<engine::Button>();
  parts.backdrop->pressedTint = engine::kWhite;  // a tap outside closes; the dim stays as it is

  engine::Image& card = Panel(engine, root.transform(), "Card", dialog_art::Card, centre, def.size, dialog_art::CardBorder);
  parts.card = &card.transform();
  // y runs down, so the top edge is half the height above the centre: 350 px for a card 700 tall.
  // The close button's centre lies 18 px inside the top right corner, so its 60 px square sticks
  // out by 12.
  const float top = centre.y - def.size.y / 2;
  if (def.title != nullptr) {
    Panel(engine, card.transform(), "Header", dialog_art::Header, {centre.x, top + 4}, HeaderSize,
          dialog_art::HeaderBorder);
    // The inset comes off both ends, leaving the title 300 - 44 = 256 px.
    parts.title = &Label(engine, card.transform(), "Title", {centre.x, top + 1},
                         HeaderSize - Vec2{2 * TitleInset, 0}, Bold(30));
    // Translations run longer than the ribbon ("Tienda de diamantes"): they are drawn smaller.
    parts.title->shrinkToFit = true;
  }
  parts.close = &dialog_widgets::SinkingButton(engine, card.transform(), "Close", dialog_art::Close,
                                               {centre.x + def.size.x / 2 - 18, top + 18}, {CloseSize, CloseSize});

  // The frame keeps its own copy of parts, so every pointer must be filled in by now.
  auto& frame = root.AddComponent<DialogFrame>(parts, def.title);
  parts.backdrop->onClick.Add(&frame, [&frame] { frame.RequestClose(); });
  parts.close->onClick.Add(&frame, [&frame] { frame.RequestClose(); });
  root.SetActive(false);
  return frame;
}

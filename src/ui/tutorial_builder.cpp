/*
 * Builds a canvas of two separate branches, a message board and a hand pointer, then adds the
 * manager that drives them and hands it pointers to the parts. Both branches start inactive; the
 * manager switches them on when it shows a line or places the hand. The pointers do not own
 * anything, so the canvas has to stay alive for as long as the manager uses it.
 */
#include "ui/tutorial_builder.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "ui/hud_layout.h"
#include "ui/tutorial_art.h"
#include "ui/tutorial_hand_animation.h"
#include "ui/tutorial_manager.h"

namespace {

using engine::Vec2;

constexpr Vec2 TutorialScreenCentre{270, 480};
constexpr engine::Color TutorialMaskColor{0, 0, 0, 160};
constexpr Vec2 BoardCentre{270, 560};       // over the board, clear of the HUD's strips
constexpr Vec2 PictureLocal{-176, 0};
constexpr float TutorialPictureSize = 132;
// With the sizes here, the picture spans x -242 to -110 around the speech node and the panel -106
// to 234, which leaves a gap of 4 between them. Change a size and its offset together.
constexpr Vec2 PanelLocal{64, 0};
constexpr Vec2 PanelSize{340, 150};
// The wrap width is 40 less than the panel's width, which leaves 20 free on each side of a centred
// line.
constexpr engine::TextStyle TutorialLineStyle{.size = 25, .weight = engine::FontWeight::Bold, .wrap_width = 300};
constexpr engine::Color LineColor{34, 40, 70, 255};
constexpr float HandSize = 84;

engine::GameObject& TutorialNode(engine::Engine& engine, const char* name, engine::Transform& parent, Vec2 local) {
  engine::GameObject& object = engine::CreateObject(engine, name, &parent);
  object.transform().SetLocalPosition(local);
  return object;
}

engine::Image& PictureImage(engine::Engine& engine, const char* name, engine::Transform& parent, Vec2 local, Vec2 size,
                            const char* art) {
  engine::Image& image = TutorialNode(engine, name, parent, local).AddComponent<engine::Image>();
  image.size = size;
  image.art.Set(art);
  return image;
}

}  // namespace

TutorialManager& BuildTutorial(engine::Engine& engine, engine::GameObject& managers, const TutorialOptions& options) {
  engine::GameObject& root = engine::CreateObject(engine, "Tutorial");
  root.AddComponent<engine::UICanvas>().sortOrder = options.sortOrder;
  engine::Transform& canvas = root.transform();

  // The board: its mask takes every press, so that nothing under it reacts while a line shows; the
  // board's own press handler still hears them and ends the wait.
  engine::GameObject& board = TutorialNode(engine, "Board Message", canvas, TutorialScreenCentre);
  engine::GameObject& maskObject = TutorialNode(engine, "Mask", board.transform(), {});
  // The group lets the message sequence fade the mask between 0 and 1 while the colour keeps its
  // own alpha of 160. The speech node is a sibling of the mask, not its child, so the fade does
  // not reach it.
  auto& maskGroup = maskObject.AddComponent<engine::CanvasGroup>();
  engine::Image& mask = maskObject.AddComponent<engine::Image>();
  mask.size = hud_layout::Screen;
  mask.color = TutorialMaskColor;
  engine::Transform& speech =
      TutorialNode(engine, "Speech", board.transform(), BoardCentre - TutorialScreenCentre).transform();
  engine::Image& picture = PictureImage(engine, "Pilot", speech, PictureLocal,
                                        {TutorialPictureSize, TutorialPictureSize}, TutorialArt::Pilot);
  engine::Image& panel = PictureImage(engine, "Speech Panel", speech, PanelLocal, PanelSize, TutorialArt::Speech);
  // The panel art is 64 texels square with a corner radius of 22. A border of 24 keeps the round
  // corners whole while the middle stretches to 340 by 150.
  panel.sliceBorder = TutorialArt::SpeechSlice;
  // A child of the panel, so the text scales with it when the panel pops in and out.
  engine::Text& line = TutorialNode(engine, "Line", panel.transform(), {0, -1}).AddComponent<engine::Text>();
  line.size = PanelSize;
  line.SetStyle(TutorialLineStyle);
  line.color = LineColor;
  // The message sequence pops in only a part it finds inactive, so the picture and the panel have
  // to start hidden or their first entrance would be skipped.
  picture.gameObject().SetActive(false);
  panel.gameObject().SetActive(false);
  board.SetActive(false);

  // The hand: its root stands on the point pressed, the picture hangs from the fingertip, and
  // neither takes presses, which belong to what it points at.
  engine::GameObject& hand = TutorialNode(engine, "Hand", canvas, TutorialScreenCentre);
  engine::Image& handPicture =
      PictureImage(engine, "Hand Picture", hand.transform(),
                   {HandSize * (0.5f - TutorialArt::HandTipX), HandSize * (0.5f - TutorialArt::HandTipY)},
                   {HandSize, HandSize}, TutorialArt::Hand);
  handPicture.raycastTarget = false;
  auto& animation = handPicture.gameObject().AddComponent<TutorialHandAnimation>();
  hand.SetActive(false);

  auto& tutorial = managers.AddComponent<TutorialManager>();
  tutorial.AnimationHand_ = &animation;
  tutorial.TransformHand_ = &hand.transform();
  tutorial.IsAutoTutorials = options.isAutoTutorials;
  tutorial.TimeForRecallBack_ = options.timeForRecallBack;
  tutorial.TransformBoardMessage_ = &board.transform();
  tutorial.PanelMaskMessage_ = &maskGroup;
  tutorial.TransformCars_ = &picture.transform();
  tutorial.TransformMessagePanel_ = &panel.transform();
  tutorial.TextMessageDisplay_ = &line;
  return tutorial;
}

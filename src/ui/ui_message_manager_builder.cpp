/*
 * Builds the whole message overlay tree under one canvas and hands it to its view. Each section
 * creates a node at its place on the screen, hangs its pictures, labels and buttons under it and
 * stores what the view needs in a shared parts struct. Once the parts are complete, the view is
 * made from them, the buttons are bound to the view and the manager is made with it. Siblings draw
 * in creation order, so moving a section also changes what covers what.
 */
#include "ui/ui_message_manager_builder.h"

#include <string>
#include <utility>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fit_to_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "ui/message_manager.h"
#include "ui/hud_layout.h"
#include "ui/toast.h"
#include "ui/ui_message_manager_art.h"

namespace {

using engine::Color;
using engine::FontWeight;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextStyle;
using engine::Transform;
using engine::Vec2;

// The logical screen is 540 x 960; positions are centres, y down.
constexpr Vec2 MessageScreenCentre{270, 480};
constexpr Vec2 ScreenSize{540, 960};
constexpr Color MessageMaskColor{0, 0, 0, 165};

// The taller modal panel, 400 high around y 480, ends at 680; this line's top is 740 - 42 = 698,
// which leaves 18 between them.
constexpr Vec2 MessageCentre{270, 740};  // below the modal panels, so it never hides their words
constexpr Vec2 MessageSize{480, 84};
// The notice comes up over the HUD's side columns, so it fits between them: lying over a side button
// it took the tap meant for that button (a player tapping Missions on "Mission complete!" closed the
// notice and the missions stayed shut).
constexpr float NoticeClearance = 8;  // from each side column
constexpr Vec2 NoticeCentre{270, 190};
// Column positions are button centres, so taking off one whole button size removes the half button
// that reaches inwards on each side. Columns 440 apart with buttons of 80, for instance, would
// leave 440 - 80 - 16 = 344.
constexpr Vec2 NoticeSize{hud_layout::RightColumn - hud_layout::LeftColumn - hud_layout::SideButtonSize - 2 * NoticeClearance,
                          100};
constexpr Vec2 NoticeIconSize{68, 68};
constexpr float NoticeInset = 16;  // of the icon and the text from the panel's edges, and between them
// Three insets: left of the icon, between icon and text, and right of the text. A notice 344 wide
// would leave 344 - 68 - 48 = 228.
constexpr int NoticeTextWidth = static_cast<int>(NoticeSize.x - NoticeIconSize.x - 3 * NoticeInset);
constexpr Vec2 ForcePanelSize{480, 340};
constexpr Vec2 RatePanelSize{480, 400};
constexpr Vec2 WideButtonSize{280, 78};
constexpr Vec2 ToastCentre{270, 860};

constexpr TextStyle BannerStyle{.size = 26, .weight = FontWeight::Bold, .wrap_width = 440, .outline = 2};
constexpr TextStyle NoticeStyle{
    .size = 24, .weight = FontWeight::Bold, .wrap_width = NoticeTextWidth, .align = engine::TextAlign::Left, .outline = 2};
constexpr TextStyle ButtonStyle{.size = 28, .weight = FontWeight::Bold, .outline = 2};
constexpr TextStyle SmallButtonStyle{.size = 22, .weight = FontWeight::Bold, .outline = 2};
constexpr TextStyle ToastStyle{.size = 22, .wrap_width = 440};
constexpr Vec2 ToastPadding{28, 14};  // the pill around the toast's text
constexpr float ToastMinimumWidth = 120;

// Helpers that each create an object under a parent and return a reference to it or to its
// component. The caller keeps the addresses of several results, so these must stay put in memory
// while later objects are added.
class OverlayBuilder {
 public:
  explicit OverlayBuilder(engine::Engine& engine) : engine_(engine) {}

  GameObject& Node(std::string name, Transform& parent, Vec2 local) {
    GameObject& object = engine::CreateObject(engine_, std::move(name), &parent);
    object.transform().SetLocalPosition(local);
    return object;
  }

  // art must not be null; an empty string leaves the image without art, for a picture chosen
  // later. A slice of 0 is for art that is not sliced.
  Image& Picture(std::string name, Transform& parent, Vec2 local, Vec2 size, const char* art, int slice) {
    Image& image = Node(std::move(name), parent, local).AddComponent<Image>();
    image.size = size;
    if (*art != '\0') image.art.Set(art);
    image.sliceBorder = slice;
    return image;
  }

  // A dim full-screen mask that keeps presses from the board and the HUD below a modal overlay.
  void Mask(Transform& overlay) {
    // Subtracting the overlay's own position keeps the mask centred on the screen wherever the
    // overlay stands; for one already at the centre the offset is zero.
    Image& mask = Node("Mask", overlay, MessageScreenCentre - overlay.position()).AddComponent<Image>();
    mask.size = ScreenSize;
    mask.color = MessageMaskColor;
  }

  Text& Label(std::string name, Transform& parent, Vec2 local, Vec2 size, const TextStyle& style) {
    Text& text = Node(std::move(name), parent, local).AddComponent<Text>();
    text.size = size;
    text.SetStyle(style);
    return text;
  }

  // A sliced button with a centred label.
  engine::Button& LabelledButton(std::string name, Transform& parent, Vec2 local, Vec2 size, const char* art,
                                 const TextStyle& style, Text*& label) {
    // The name is copied here, not moved, because the label's name is made from it on the next
    // line. The label is a child of the face, so it moves and hides with it.
    Image& face = Picture(name, parent, local, size, art, MessageArt::PanelSlice);
    label = &Label(name + " Label", face.transform(), {0, -2}, size, style);
    return face.gameObject().AddComponent<engine::Button>();
  }

 private:
  engine::Engine& engine_;
};

}  // namespace

MessageManager& AddMessageOverlays(engine::Engine& engine, const MessageOverlayOptions& options) {
  OverlayBuilder build(engine);
  GameObject& root = engine::CreateObject(engine, "Messages");
  root.AddComponent<engine::UICanvas>().sortOrder = options.sortOrder;
  Transform& canvas = root.transform();
  UIMessageManagerParts parts;

  // Drawn in this order: the modal overlays first, so that a short alert shows above their masks,
  // and the toast above everything.
  Transform& rate = build.Node("Rate Hud", canvas, MessageScreenCentre).transform();
  build.Mask(rate);
  Transform& ratePanel =
      build.Picture("Panel", rate, {}, RatePanelSize, MessageArt::Panel, MessageArt::PanelSlice).transform();
  // Five stars 66 apart around the panel's middle: x runs -132, -66, 0, 66, 132. The third is
  // larger and sits 10 higher, as y grows downwards.
  for (int star = 0; star < 5; ++star) {
    const float x = static_cast<float>(star - 2) * 66.0f;
    build.Picture("Star", ratePanel, {x, star == 2 ? -130.0f : -120.0f}, star == 2 ? Vec2{70, 70} : Vec2{58, 58},
                  MessageArt::Star, 0);
  }
  parts.Description_Rate_ = &build.Label("Description", ratePanel, {0, -30}, {440, 100}, BannerStyle);
  engine::Button& rateNow = build.LabelledButton("Rate Now", ratePanel, {0, 72}, WideButtonSize,
                                                 MessageArt::AcceptButton, ButtonStyle, parts.label_rate_now);
  engine::Button& rateLater = build.LabelledButton("Later", ratePanel, {0, 150}, {180, 52}, MessageArt::LaterButton,
                                                   SmallButtonStyle, parts.label_rate_later);
  parts.transform_rate_hud = &rate;

  Transform& force = build.Node("Force Group", canvas, MessageScreenCentre).transform();
  build.Mask(force);
  Transform& forcePanel =
      build.Picture("Panel", force, {}, ForcePanelSize, MessageArt::Panel, MessageArt::PanelSlice).transform();
  parts.ForceText_ = &build.Label("Message", forcePanel, {0, -50}, {440, 180}, BannerStyle);
  engine::Button& accept = build.LabelledButton("Accept", forcePanel, {0, 100}, WideButtonSize,
                                                MessageArt::AcceptButton, ButtonStyle, parts.label_accept_force);
  // The centre lies 22 in from the top right corner, at (218, -148), while half the disc is 30, so
  // it sticks out 8 past both edges.
  Image& close = build.Picture("Close", forcePanel, {ForcePanelSize.x / 2 - 22, -ForcePanelSize.y / 2 + 22}, {60, 60},
                               MessageArt::CloseButton, 0);
  engine::Button& closeButton = close.gameObject().AddComponent<engine::Button>();
  parts.transform_close_update = &close.transform();
  parts.TransformForceGroup_ = &force;

  // The notice has no mask, so presses beside its panel still reach what lies below.
  Transform& notice = build.Node("Notice Hud", canvas, NoticeCentre).transform();
  Image& noticePanel = build.Picture("Panel", notice, {}, NoticeSize, MessageArt::Panel, MessageArt::PanelSlice);
  engine::Button& noticeButton = noticePanel.gameObject().AddComponent<engine::Button>();
  const float iconX = -NoticeSize.x / 2 + NoticeInset + NoticeIconSize.x / 2;
  parts.NoticeIcon_ = &build.Picture("Icon", notice, {iconX, 0}, NoticeIconSize, "", 0);
  // The icon lies over the panel that carries the button, so it must let presses through or a tap
  // on it would not close the notice.
  parts.NoticeIcon_->raycastTarget = false;
  // The text box starts one inset after the icon, and its centre is half its width further on. Its
  // right edge then ends one inset before the panel's edge.
  const float noticeTextX = iconX + NoticeIconSize.x / 2 + NoticeInset + NoticeTextWidth / 2.0f;
  parts.NoticeText_ = &build.Label("Text", notice, {noticeTextX, 0}, {NoticeTextWidth, NoticeSize.y}, NoticeStyle);
  parts.TransformNoticeHud_ = &notice;

  Transform& message = build.Node("Message Hud", canvas, MessageCentre).transform();
  Image& messagePanel = build.Picture("Panel", message, {}, MessageSize, MessageArt::Panel, MessageArt::PanelSlice);
  engine::Button& messageButton = messagePanel.gameObject().AddComponent<engine::Button>();
  parts.MessageText_ = &build.Label("Text", message, {0, -1}, MessageSize, BannerStyle);
  parts.TransformMessageHud_ = &message;

  GameObject& toastObject = build.Node("Toast", canvas, ToastCentre);
  auto& toastGroup = toastObject.AddComponent<engine::CanvasGroup>();
  // The toast lies above everything else here, so it must neither take presses nor block those
  // meant for what is under it.
  toastGroup.interactable = false;
  toastGroup.blocksRaycasts = false;
  Image& toastPill =
      build.Picture("Pill", toastObject.transform(), {}, {200, 52}, MessageArt::ToastPill, MessageArt::ToastSlice);
  toastPill.raycastTarget = false;
  Text& toastText = build.Label("Text", toastObject.transform(), {0, -1}, {440, 52}, ToastStyle);
  auto& toastFit = toastObject.AddComponent<engine::FitToText>(toastPill, toastText);
  toastFit.padding = ToastPadding;
  // Only the width has a floor, which keeps a very short text from shrinking the pill too far.
  toastFit.minimum = {ToastMinimumWidth, 0};
  toastObject.SetActive(false);

  // The view takes the parts here, so every pointer must be set before this line, and the bindings
  // below need the view's address.
  auto& view = root.AddComponent<UIMessageManager>(parts);
  rateNow.onClick.Add<&UIMessageManager::AcceptRate>(&view);
  rateLater.onClick.Add<&UIMessageManager::CloseRate>(&view);
  accept.onClick.Add<&UIMessageManager::AcceptMessage>(&view);
  closeButton.onClick.Add<&UIMessageManager::CloseForceMessage>(&view);
  noticeButton.onClick.Add<&UIMessageManager::CloseNotice>(&view);
  messageButton.onClick.Add<&UIMessageManager::CloseMessage>(&view);
  for (Transform* overlay : {&rate, &force, &notice, &message}) overlay->gameObject().SetActive(false);

  // The toast component sits on the root, which stays active, and not on the pill's object, which
  // starts hidden.
  root.AddComponent<UIToast>(toastGroup, toastText);
  return root.AddComponent<MessageManager>(&view);
}

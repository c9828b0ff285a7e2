/*
 * Assembles the shop dialog as a tree of UI objects and stores pointers to its live parts in the
 * UIItemView and ShopManager that drive them. BuildShop makes the frame first, then puts the view
 * on the frame's object and the manager on managers, because the button handlers and the builder
 * class need both to exist. The builder's methods place parts through the frame's coordinate
 * conversion and hand labels, gauges and pictures to the view's fields. Level data is not written
 * here: names, prices and gauge fills arrive when the view refreshes itself.
 */
#include "shop/shop_builder.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "equipment/equipment_row_builder.h"
#include "foundation/application_language.h"
#include "shop/shop_manager.h"
#include "shop/ui_item_view.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"
#include "ui/setting_art.h"
#include "ui/sound_manager_extension.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;
using namespace panel_widgets;

// The card and its lines, offsets from its centre (y down).
constexpr Vec2 ShopCard{480, 820};
// The card's edges are at y = -410 and 410; the rows below go down it from the tabs at -320 to the
// action buttons at 264.
constexpr float TabY = -320;
constexpr Vec2 TabSize{200, 56};
// Two tabs 200 wide centred at -104 and 104 leave a gap of 8 between them.
constexpr float TabX = 104;
constexpr float ShopPictureY = -200;
constexpr float ShopPictureSize = 150;
// A stepper button spans x = 144 ... 208, which clears the picture's glow (150 * 1.7 = 255 wide,
// so it ends at 127.5) and stays inside the card's edge at 240.
constexpr float StepX = 176;
constexpr float StepSize = 64;
// Close to the picture's top left corner, which is at (-75, -275).
constexpr Vec2 ShopLevelBadge{-72, -262};
constexpr float TotalY = -112;
constexpr float ShopNameY = -78;
constexpr float ShopGaugeTop = -32;
// The three gauges land at y = -32, 6 and 44, above the values at 96.
constexpr float ShopGaugeStep = 38;
constexpr float ShopGaugeWidth = 380;
constexpr float ShopValuesY = 96;
constexpr float UpgradeLevelY = 136;
// The banner covers y = 170 ... 202 and the action button starts at 264 - 50 = 214, so 12 are left
// between them. A change to either height has to keep that gap.
constexpr float ShopBannerY = 186;
constexpr Vec2 ShopBannerSize{120, 32};
constexpr float ActionY = 264;
constexpr Vec2 ActionButton{196, 100};
constexpr float ActionX = 108;
// The tabs end at -320 + 28 = -292, so the list starts 16 below them; its bottom at 390 stays 20
// above the card's edge.
constexpr float EquipmentTop = -276;     // the list's viewport, below the tabs
constexpr float EquipmentBottom = 390;

// The equipment panel's scrolling list; returns the content the rows are laid out in, from its top.
engine::Transform& EquipmentList(engine::Engine& engine, DialogFrame& frame, engine::Transform& panel) {
  // The height is 390 - (-276) = 666; centred at y = 57, the viewport spans exactly EquipmentTop
  // to EquipmentBottom.
  const Vec2 size{equipment_row::RowSize.x + 20, EquipmentBottom - EquipmentTop};
  engine::GameObject& viewport = Node(engine, panel, "Rows", frame.At({0, (EquipmentTop + EquipmentBottom) / 2}));
  auto& scroll = viewport.AddComponent<engine::ScrollView>();
  scroll.size = size;
  // The content's origin is its top edge, so that a row's place is its distance down the list.
  engine::GameObject& content = Node(engine, viewport.transform(), "Content", frame.At({0, EquipmentTop}));
  // The height starts at 0 because there are no rows yet; ShopManager::InitEquipmentRows sets it
  // once it knows how many rows it got.
  content.AddComponent<engine::UIRect>().size = {size.x, 0.0f};
  scroll.SetContent(content);
  return content.transform();
}

// Creates the shop's parts group by group. It holds references only, so the engine, frame and view
// must outlive it; BuildShop uses it as a local, and handlers must not capture it.
class ShopBuilder {
 public:
  ShopBuilder(engine::Engine& engine, DialogFrame& frame, UIItemView& view)
      : engine_(engine), frame_(frame), view_(view) {}

  // CaptionedButton returns its label through the pointer argument, which has to be filled before
  // Localise dereferences it. The caption goes through the frame because
  // UIItemView::RefreshLanguage does not write the tabs. Both tabs start blue; MarkTab in the
  // manager recolours them.
  engine::Button& Tab(const char* name, float x, const std::string& caption) {
    engine::Text* label = nullptr;
    engine::Button& tab = CaptionedButton(engine_, frame_.content(), name, dialog_art::ButtonBlue, frame_.At({x, TabY}),
                                          TabSize, label, nullptr, 22);
    frame_.Localise(*label, caption);
    return tab;
  }

  void Picture(engine::Transform& panel) {
    hud_widgets::Picture(engine_, panel, "Halo", hud_art::Glow, frame_.At({0, ShopPictureY}),
                         {ShopPictureSize * 1.7f, ShopPictureSize * 1.7f}, Halo)
        .raycastTarget = false;
    // The plane starts without art. UIItemView::SetId gives it the level's picture, and RefreshUI
    // tints it black while the level is locked.
    view_.sprite_renderer = &hud_widgets::Picture(engine_, panel, "Plane", nullptr, frame_.At({0, ShopPictureY}),
                                                  {ShopPictureSize, ShopPictureSize});
    view_.sprite_renderer->raycastTarget = false;
    hud_widgets::Picture(engine_, panel, "Level Badge", hud_art::LevelBadge, frame_.At(ShopLevelBadge), {52, 52});
    view_.item_level = &Label(engine_, panel, "Level", frame_.At(ShopLevelBadge + Vec2{0, 1}), {52, 52}, Bold(24));
    // Makes one stepper button. The member function pointer lets both directions share this code,
    // and the flip lets them share one chevron picture.
    const auto step = [&](const char* name, float x, bool flipped, void (UIItemView::*press)()) {
      engine::Button& button =
          dialog_widgets::SinkingButton(engine_, panel, name, dialog_art::ButtonBlue, frame_.At({x, ShopPictureY}),
                                        {StepSize, StepSize}, dialog_art::ButtonBorder);
      engine::Image& chevron = hud_widgets::Picture(engine_, button.transform(), "Chevron", setting_art::Chevron,
                                                    frame_.At({x, ShopPictureY - 2}), {30, 30});
      // The chevron lies over its button, so it is kept out of hit testing to leave the tap to the
      // button.
      chevron.raycastTarget = false;
      if (flipped) chevron.flip = engine::Flip::Horizontal;
      // The view's address and press are captured by value: the handler runs long after this
      // method's locals and the builder are gone.
      button.onClick.Add(&view_, [view = &view_, press] { (view->*press)(); });
    };
    step("Previous", -StepX, true, &UIItemView::InteractPreviousItems);
    step("Next", StepX, false, &UIItemView::InteractNextItems);
    view_.label_total_items = &Label(engine_, panel, "Position", frame_.At({0, TotalY}), {120, 26}, Bold(18), Caption);
    view_.label_item_name = &Label(engine_, panel, "Name", frame_.At({0, ShopNameY}), {420, 36}, Bold(28), Gold);
  }

  void Gauges(engine::Transform& panel) {
    // Gauge returns the bar whose fill the view sets, and hands back the caption's label through
    // its last argument; UIItemView::RefreshLanguage writes those captions.
    view_.speed_process =
        &Gauge(engine_, panel, "Speed", frame_.At({0, ShopGaugeTop}), ShopGaugeWidth, view_.label_speed);
    view_.earning_process = &Gauge(engine_, panel, "Earning", frame_.At({0, ShopGaugeTop + ShopGaugeStep}),
                                   ShopGaugeWidth, view_.label_earning);
    view_.damage_process = &Gauge(engine_, panel, "Damage", frame_.At({0, ShopGaugeTop + 2 * ShopGaugeStep}),
                                  ShopGaugeWidth, view_.label_damage);
    view_.label_earning_items =
        &Amount(engine_, panel, "Earning Value", hud_art::Coin, frame_.At({-100, ShopValuesY}), {180, 32}, 20);
    view_.label_damage_items =
        &Label(engine_, panel, "Damage Value", frame_.At({110, ShopValuesY}), {180, 32}, LeftStyle(20));
    // Stands over the upgrade button, at the same x, since it shows how often this plane was
    // upgraded.
    view_.label_upgrade_level =
        &Label(engine_, panel, "Upgrade Level", frame_.At({ActionX, UpgradeLevelY}), {180, 28}, Bold(20), Caption);
  }

  // A discount banner above an action button; returns its text.
  engine::Text& Banner(engine::Transform& panel, const char* name, float x, engine::Transform*& banner) {
    engine::Image& plate = Panel(engine_, panel, name, dialog_art::ButtonOrange, frame_.At({x, ShopBannerY}),
                                 ShopBannerSize, dialog_art::ButtonBorder - 8);
    plate.raycastTarget = false;
    // The caller gets the plate's transform because the view shows or hides the whole banner by
    // it; the text is a child of the plate.
    banner = &plate.transform();
    return Label(engine_, plate.transform(), "Discount", frame_.At({x, ShopBannerY - 1}), ShopBannerSize, Bold(18));
  }

  // A buy or upgrade button: its caption on top, the price with its currency below.
  engine::Button& Action(engine::Transform& panel, const char* name, const char* art, float x, engine::Text*& caption,
                         engine::Text*& priceText, engine::Image** currency) {
    // The children are placed from the button's own centre, the caption 24 above it and the price
    // 18 below. The currency argument may be null: the buy button passes the view's currency_icon
    // so that its coin can become a diamond, while the upgrade price keeps its coin.
    const Vec2 centre = frame_.At({x, ActionY});
    engine::Button& button =
        dialog_widgets::SinkingButton(engine_, panel, name, art, centre, ActionButton, dialog_art::ButtonBorder);
    caption = &Label(engine_, button.transform(), "Caption", centre + Vec2{0, -24}, {ActionButton.x - 20, 34}, Bold(24));
    priceText = &Amount(engine_, button.transform(), "Price", hud_art::Coin, centre + Vec2{0, 18},
                        {ActionButton.x - 40, 34}, 22, currency);
    return button;
  }

 private:
  engine::Engine& engine_;
  DialogFrame& frame_;
  UIItemView& view_;
};

}  // namespace

// The handlers wired here keep the addresses of the view and the manager, so both must stay in
// place for as long as the buttons and frame events can fire.
ShopManager& BuildShop(engine::Engine& engine, engine::GameObject& managers, const ItemViewTables& tables) {
  DialogFrame& frame =
      BuildDialogFrame(engine, {.name = "Shop", .size = ShopCard, .title = &ApplicationLanguage::Text_label_shop});
  auto& view = frame.gameObject().AddComponent<UIItemView>(tables);
  // The frame's own title doubles as the view's shop label, so the view's RefreshLanguage rewrites
  // it.
  view.label_shop = frame.title();
  auto& shop = managers.AddComponent<ShopManager>(frame, view);
  shop.shop_transform = &frame.transform();
  ShopBuilder build(engine, frame, view);

  shop.tab_items = &build.Tab("Planes Tab", -TabX, ApplicationLanguage::Text_label_item);
  // Capturing the reference shop binds to the manager itself, not to a local, so it stays valid
  // after BuildShop returns. The tap sound is played here because EnableItemShop plays none.
  shop.tab_items->onClick.Add(&shop, [&shop] {
    SoundManagerExtension::PlayAudioSound(&shop, AudioEnums::SoundId::TapOnButton);
    shop.EnableItemShop();
  });
  shop.tab_equipment = &build.Tab("Equipment Tab", TabX, ApplicationLanguage::Text_label_upgrade);
  shop.tab_equipment->onClick.Add(&shop, [&shop] {
    SoundManagerExtension::PlayAudioSound(&shop, AudioEnums::SoundId::TapOnButton);
    shop.EnableEquipmentShop();
  });

  // Both panels hang from the same place in the frame's content, so ShopManager::ShowPanel can
  // swap them by showing one and hiding the other.
  engine::Transform& items = Node(engine, frame.content(), "Planes", frame.At({0, 0})).transform();
  shop.item_transform = &items;
  build.Picture(items);
  build.Gauges(items);
  view.label_buy_discount = &build.Banner(items, "Buy Discount", -ActionX, view.banner_discount_buy);
  view.label_upgrade_discount = &build.Banner(items, "Upgrade Discount", ActionX, view.banner_discount_upgrade);
  view.interact_buy_items =
      &build.Action(items, "Buy", dialog_art::ButtonGreen, -ActionX, view.label_buy, view.label_price_buy, &view.currency_icon);
  view.interact_buy_items->onClick.Add<&UIItemView::InteractBuyItems>(&view);
  view.interact_upgrade_items = &build.Action(items, "Upgrade", dialog_art::ButtonOrange, ActionX, view.label_upgrade,
                                              view.label_price_upgrade, nullptr);
  view.interact_upgrade_items->onClick.Add<&UIItemView::InteractUpgradeItems>(&view);

  engine::Transform& equipment = Node(engine, frame.content(), "Equipment", frame.At({0, 0})).transform();
  shop.upgrade_transform = &equipment;
  // Must be set before ShopManager::Start runs, as InitEquipmentRows makes no rows without it.
  shop.grid_upgrade = &EquipmentList(engine, frame, equipment);

  frame.onRefreshLanguage.Add<&UIItemView::RefreshLanguage>(&view);
  // Close requests go to RequestClose rather than straight to DisableHud, because the plane panel
  // closes through its view.
  frame.onCloseRequested.Add<&ShopManager::RequestClose>(&shop);
  return shop;
}

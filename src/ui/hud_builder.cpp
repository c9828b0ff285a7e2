/*
 * Builds the HUD once and stores pointers to its pieces in a UIGameManager. BuildHud creates the
 * canvas and the manager first, because the builders hang pieces under the one and write them into
 * the fields of the other. Layout constants are screen pixels: canvas pieces take them as they
 * are, while world pieces pass them through the main camera. Within the canvas the order of
 * creation is also the drawing order, so grooves come before their fills and the banners come
 * last.
 */
#include "ui/hud_builder.h"

#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "ui/hud_art.h"
#include "ui/hud_builder_parts.h"
#include "ui/hud_layout.h"
#include "ui/hud_screen.h"
#include "ui/hud_widgets.h"
#include "ui/ui_game_manager.h"

namespace hud_builder {
namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_layout;
using namespace hud_widgets;

constexpr int HudSortOrder = 10;      // above the world; dialogs sort above the HUD
// World draw orders: the top strip over the whole field (the board, the combat and a dragged plane
// stay below 20), so that enemies come in from under it, but under the coins flying to the counter
// (21); the counter over everything; the bottom strip under the board's delete area (0).
constexpr int TopStripOrder = 20;
constexpr int CoinPlateOrder = 500;
constexpr int BottomStripOrder = -10;
constexpr Color CoinGold{255, 214, 70, 255};
constexpr Color ProfitGreen{170, 255, 140, 255};
constexpr Color HudCaption{235, 240, 255, 255};
constexpr Color FailedRed{255, 110, 100, 255};
constexpr Color TipBlue{170, 210, 255, 255};

// Makes a text at a screen point converted to the world. Its order, 502, lifts it over the coin
// plate (500) and the coin icon (501).
engine::WorldText& WorldLabel(engine::Engine& engine, engine::Transform& parent, const char* name, Vec2 screen,
                              const engine::TextStyle& style, Color color) {
  engine::GameObject& object = engine::CreateObject(engine, name, &parent);
  object.transform().SetPosition(HudWorldOfScreen(screen));
  auto& text = object.AddComponent<engine::WorldText>();
  text.SetStyle(style);
  text.color = color;
  text.sortingOrder = CoinPlateOrder + 2;
  return text;
}

// The parent may be null, as it is for both strips. The size comes in screen pixels and is scaled
// to world units: at 0.01 units per pixel the 168 x 44 coin plate becomes 1.68 x 0.44 units.
engine::SpriteRenderer& WorldPicture(engine::Engine& engine, engine::Transform* parent, const char* name,
                                     const char* art, Vec2 screen, Vec2 pixels, float unitsPerPixel, int order) {
  engine::GameObject& object = engine::CreateObject(engine, name, parent);
  object.transform().SetPosition(HudWorldOfScreen(screen));
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.art.Set(art);
  sprite.size = pixels * unitsPerPixel;
  sprite.sortingOrder = order;
  return sprite;
}

// A plate with a currency icon on its left end and its amount; returns the icon.
engine::Transform& CurrencyPlate(engine::Engine& engine, engine::Transform& canvas, const char* name, const char* icon,
                                 Vec2 centre, engine::Text*& amount) {
  // The diamond plate, centred at x 464 and 132 wide, runs from 398 to 530; its icon, 36 wide and
  // centred at 404, sticks out 12 pixels on the left.
  engine::Image& plate = Panel(engine, canvas, name, hud_art::Plate, centre, CurrencyPlateSize, hud_art::PlateBorder);
  engine::Image& picture = Picture(engine, plate.transform(), "Icon", icon, centre + Vec2{CurrencyIconOffset, 0},
                                   {CurrencyIconSize, CurrencyIconSize});
  // The label goes back through the reference parameter, straight into the manager's field that
  // the caller passed.
  amount = &Label(engine, plate.transform(), "Amount", centre + Vec2{CurrencyTextOffset, 1}, {84, 30}, Bold(20));
  return picture.transform();
}

}  // namespace

void BuildTopBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud) {
  // The strip itself is drawn in the world under the coin counter (see BuildWorldPieces); here it
  // only keeps presses from reaching the board.
  PressBlocker(engine, canvas, "Top Bar", TopBarCentre, TopBarSize);
  Picture(engine, canvas, "Level Badge", hud_art::LevelBadge, LevelBadge, {LevelBadgeSize, LevelBadgeSize});
  hud.TextLevel_ = &Label(engine, canvas, "Level", LevelBadge + Vec2{0, 1}, {60, 32}, Bold(26));
  Picture(engine, canvas, "Experience Groove", hud_art::BarBack, ExpBar, ExpBarSize);
  engine::Image& fill = Picture(engine, canvas, "Experience", hud_art::BarFill, ExpBar, ExpBarSize);
  // The fill has the size of its groove, and the fill amount uncovers it from the left; at 0 only
  // the groove shows.
  fill.fillMethod = engine::Fill::FromLeft;
  fill.SetFillAmount(0.0f);
  hud.LevelProcess_ = &fill;
  hud.TextExp_ = &Label(engine, canvas, "Experience Text", ExpBar, ExpBarSize, Bold(14, 1));
  Picture(engine, canvas, "Reward Timer Icon", hud_art::IconReward, RewardTimerIcon,
          {RewardTimerIconSize, RewardTimerIconSize});
  Picture(engine, canvas, "Reward Timer Groove", hud_art::BarBack, RewardTimerBar, RewardTimerBarSize);
  engine::Image& timer = Picture(engine, canvas, "Reward Timer", hud_art::TimerFill, RewardTimerBar, RewardTimerBarSize);
  timer.fillMethod = engine::Fill::FromLeft;
  timer.SetFillAmount(0.0f);
  hud.image_reward_timer = &timer;

  engine::Transform& diamond = CurrencyPlate(engine, canvas, "Diamonds", hud_art::Diamond, DiamondPlate, hud.TextDiamonds_);
  hud.transform_diamonds = &diamond;
  hud.TransformHubDiamonds_ = &diamond;
  hud.TransformHubCoca_ = &CurrencyPlate(engine, canvas, "Coca", hud_art::Coca, CocaPlate, hud.TextCoca_);
  // Comes after the plates, since each plus button overlaps the right end of its plate: centred at
  // x 522, it covers 508 to 536 while the plate ends at 530.
  hud_builder::BuildCurrencyButtons(engine, canvas, hud);
}

// Positions and sizes are worked out once, from the camera as it stands at this call. Without a
// camera the pieces are still built and wired, but at one unit per pixel and at raw pixel
// coordinates, because HudWorldOfScreen then returns its point unchanged.
void BuildWorldPieces(engine::Engine& engine, UIGameManager& hud) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) engine::LogWarning("BuildHud > BuildWorldPieces(), log: no main camera to place the coins");
  const float unitsPerPixel = camera != nullptr ? camera->worldUnitsPerPixel() : 1.0f;
  // The strips are world pictures too: the top one goes under the coin counter (which a
  // screen-space strip would cover), the bottom one under the board's delete area.
  WorldPicture(engine, nullptr, "HUD Bottom Strip", hud_art::BottomBar, BottomBarCentre, BottomBarSize, unitsPerPixel,
               BottomStripOrder);
  // At 556 pixels wide on a 540-pixel screen the strip hangs 8 pixels over either side; it runs
  // from y -8 to 96.
  engine::SpriteRenderer& strip = WorldPicture(engine, nullptr, "HUD Top Strip", hud_art::TopBar, TopBarCentre,
                                               TopBarSize, unitsPerPixel, TopStripOrder);
  engine::SpriteRenderer& plate = WorldPicture(engine, &strip.transform(), "HUD Coins", hud_art::CoinPlate, CoinPlate,
                                               CoinPlateSize, unitsPerPixel, CoinPlateOrder);
  engine::Transform& root = plate.transform();
  WorldPicture(engine, &root, "Coin Icon", hud_art::Coin, CoinIcon, {CoinIconSize, CoinIconSize}, unitsPerPixel,
               CoinPlateOrder + 1);
  // The coins text lies on the plate, which ends at y 52; the profit line at y 72 lies below the
  // plate, on the strip.
  hud.TextCoins_ = &WorldLabel(engine, root, "Coins", CoinText, Bold(22), CoinGold);
  hud.TextProfitPerSec_ = &WorldLabel(engine, root, "Profit Per Second", ProfitText, Bold(17), ProfitGreen);
}

// Each banner is a node with its parts below it, so activating that one node shows the whole
// banner. The manager gets the node's transform along with the texts.
void BuildBanners(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud) {
  engine::GameObject& wave = Node(engine, canvas, "New Wave", NewWave);
  Picture(engine, wave.transform(), "Ribbon", hud_art::Ribbon, NewWave, NewWaveSize);
  hud.text_new_wave = &Label(engine, wave.transform(), "Title", NewWave + Vec2{0, -8}, {300, 56}, Bold(36, 3));
  hud.transform_new_wave = &wave.transform();
  wave.SetActive(false);

  // The card spans y 130 to 370. The three texts stack inside it without overlapping: title 133 to
  // 183, description 199 to 269, tip 285 to 355.
  engine::GameObject& over = Node(engine, canvas, "Game Over", GameOver);
  Panel(engine, over.transform(), "Card", hud_art::Panel, GameOver, GameOverSize, hud_art::PanelBorder);
  hud.text_game_over =
      &Label(engine, over.transform(), "Title", GameOver + Vec2{0, -92}, {GameOverTextWidth, 50}, Bold(34, 3), FailedRed);
  // Wraps at 312 pixels, the width of the text boxes, which leaves 20 pixels to each edge of the
  // 352-pixel card.
  const auto wrapped = [](int size, int outline) {
    engine::TextStyle style = Bold(size, outline);
    style.wrap_width = static_cast<int>(GameOverTextWidth);
    return style;
  };
  hud.text_description_game_over = &Label(engine, over.transform(), "Description", GameOver + Vec2{0, -16},
                                          {GameOverTextWidth, 70}, wrapped(20, 1), HudCaption);
  hud.text_description_tips_game =
      &Label(engine, over.transform(), "Tip", GameOver + Vec2{0, 70}, {GameOverTextWidth, 70}, wrapped(16, 1), TipBlue);
  hud.transform_game_over = &over.transform();
  over.SetActive(false);
}

}  // namespace hud_builder

// The returned manager is a component of the HUD object, so the reference lasts only as long as
// that object. The world strips are created without a parent, so they do not hide or go away with
// the canvas.
UIGameManager& BuildHud(engine::Engine& engine, const HudTables& tables) {
  engine::GameObject& root = engine::CreateObject(engine, "HUD");
  root.AddComponent<engine::UICanvas>().sortOrder = hud_builder::HudSortOrder;
  auto& hud = root.AddComponent<UIGameManager>(tables);
  hud_builder::BuildTopBar(engine, root.transform(), hud);
  hud_builder::BuildWorldPieces(engine, hud);
  hud_builder::BuildSideButtons(engine, root.transform(), hud);
  hud_builder::BuildBottomBar(engine, root.transform(), hud);
  hud_builder::BuildBanners(engine, root.transform(), hud);
  return hud;
}

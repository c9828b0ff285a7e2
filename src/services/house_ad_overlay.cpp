/*
 * Builds the house ads' interface in code: one canvas, kept across scene loads, with a banner
 * strip and a full-screen ad holding two creatives, a countdown, a button and a progress bar. The
 * pieces needed after building are gathered in a HouseAdParts, which is moved into the HouseAdView
 * at the end. Positions are screen positions even for nested nodes, so a child repeats its
 * parent's centre and adds an offset. Siblings made later lie on top, so the order of the calls
 * matters. Banner and ad both start inactive.
 */
#include "services/house_ad_overlay.h"

#include <string>

#include "board/board_art.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "services/house_ad_art.h"
#include "services/house_ad_view.h"
#include "ui/hud_layout.h"
#include "ui/hud_widgets.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace hud_widgets;

constexpr Vec2 AdScreenCentre = hud_layout::Screen / 2;
constexpr Color AdTitleGold{255, 214, 90, 255};
constexpr Vec2 TitlePlateCentre{270, 150};
constexpr Vec2 TitlePlateSize{440, 124};
constexpr Vec2 Button{490, 52};
constexpr float CloseButtonSize = 60;
// The pill's right edge is at 458 (404 + 54) and the button's left edge at 460 (490 - 30), so
// widening either means moving the other.
constexpr Vec2 CountdownPill{404, 52};
constexpr Vec2 CountdownPillSize{108, 44};
constexpr Vec2 Progress{270, 948};
constexpr Vec2 ProgressSize{500, 8};

// What a creative shows: its backdrop and title, a hero picture, and a row that tells the game in
// one line of pictures: two alike make one better.
struct CreativeLook {
  const char* name;
  const char* backdrop;
  const char* title;
  int titleSize;
  // Held as a string, unlike the constant names above, because LevelArtName's result has to live
  // as long as the look.
  std::string hero;
  Vec2 heroCentre;
  Vec2 heroSize;
  std::string small;  // twice on the left of the row
  std::string merged;  // on its right
  Vec2 rowSize;       // of each picture in the row; the merged one is a third larger
  float rowY;
};

// Everything of one creative hangs under its own root, so it can be switched on or off as one
// object.
GameObject& Creative(engine::Engine& engine, Transform& overlay, const CreativeLook& look) {
  GameObject& root = Node(engine, overlay, look.name, AdScreenCentre);
  Transform& at = root.transform();
  Picture(engine, at, "Backdrop", look.backdrop, AdScreenCentre, hud_layout::Screen);
  Panel(engine, at, "Title Plate", house_ad_art::TitlePlate, TitlePlateCentre, TitlePlateSize,
        house_ad_art::TitlePlateBorder);
  Label(engine, at, "Title", TitlePlateCentre, TitlePlateSize, Bold(look.titleSize, 3), AdTitleGold)
      .SetText(look.title);
  Picture(engine, at, "Hero", look.hero.c_str(), look.heroCentre, look.heroSize);
  // The plate is 40 taller than the small pictures, which leaves room for the larger merged one:
  // for a row height of 96 the plate is 136 and the merged picture 128.
  Panel(engine, at, "Row Plate", house_ad_art::Pill, {270, look.rowY}, {500, look.rowSize.y + 40}, house_ad_art::PillBorder);
  // The columns are fixed, so a row picture can be at most 104 wide: at that width the first ends
  // at 152 and the second starts at 192, just the 40 the plus sign takes.
  Picture(engine, at, "Small", look.small.c_str(), {100, look.rowY}, look.rowSize);
  Label(engine, at, "Plus", {172, look.rowY}, {40, 60}, Bold(44, 3)).SetText("+");
  Picture(engine, at, "Small", look.small.c_str(), {244, look.rowY}, look.rowSize);
  Label(engine, at, "Makes", {322, look.rowY}, {50, 60}, Bold(44, 3)).SetText("\u2192");
  Picture(engine, at, "Merged", look.merged.c_str(), {418, look.rowY}, look.rowSize * (4.0f / 3.0f));
  return root;
}

// This game's ad: the squadron's best plane and two wingmen over the hills.
void AddWingmen(engine::Engine& engine, GameObject& creative) {
  const std::string wingman = LevelArtName("plane_", 18);
  // Both stand 158 from the middle, at 270. They are added after the hero and overlap its lower
  // corners, so they are drawn in front of it.
  for (const float x : {112.0f, 428.0f}) {
    Picture(engine, creative.transform(), "Wingman", wingman.c_str(), {x, 520}, {150, 150});
  }
}

void AddBanner(engine::Engine& engine, Transform& canvas, HouseAdParts& parts) {
  const Vec2 centre = BannerCentre(engine::BannerPosition::Bottom);
  GameObject& banner = Node(engine, canvas, "Banner", centre);
  Transform& at = banner.transform();
  const std::string plane = LevelArtName("plane_", 12);
  // A braced list is evaluated from left to right, so the strip is made first and lies under the
  // plane and the tag.
  for (engine::Image* image :
       {&Picture(engine, at, "Strip", house_ad_art::Banner, centre, HouseAdBannerSize),
        &Picture(engine, at, "Plane", plane.c_str(), centre + Vec2{-128, 0}, {44, 44}),
        &Picture(engine, at, "Tag", house_ad_art::Tag, centre + Vec2{130, 0}, {40, 24})}) {
    image->raycastTarget = false;  // the board under the banner stays playable
  }
  Label(engine, at, "Title", centre + Vec2{-10, 0}, {200, 40}, Bold(24, 2), AdTitleGold).SetText("SQUADRON");
  Label(engine, at, "Tag Text", centre + Vec2{130, 0}, {40, 24}, Bold(13, 0)).SetText("AD");
  banner.SetActive(false);
  parts.banner = &banner;
}

}  // namespace

// The returned view is a component of the root object and lives as long as that object does.
HouseAdView& BuildHouseAdOverlay(engine::Engine& engine, int sortOrder) {
  GameObject& root = engine::CreateObject(engine, "House Ads");
  root.AddComponent<engine::UICanvas>().sortOrder = sortOrder;
  engine::DontDestroyOnLoad(root);
  Transform& canvas = root.transform();
  HouseAdParts parts;

  // The banner is a sibling of the ad, not a child, so it can show while the ad is inactive; being
  // made first, it lies under the ad.
  AddBanner(engine, canvas, parts);

  GameObject& overlay = Node(engine, canvas, "Ad", AdScreenCentre);
  Transform& ad = overlay.transform();
  parts.overlay = &overlay;
  GameObject& squadron = Creative(engine, ad,
                                  {.name = "Squadron Ad",
                                   .backdrop = house_ad_art::SkyBackdrop,
                                   .title = "SQUADRON",
                                   .titleSize = 60,
                                   .hero = LevelArtName("plane_", 30),
                                   .heroCentre = {270, 430},
                                   .heroSize = {270, 270},
                                   .small = LevelArtName("plane_", 4),
                                   .merged = LevelArtName("plane_", 5),
                                   .rowSize = {96, 96},
                                   .rowY = 770});
  AddWingmen(engine, squadron);
  GameObject& harbour = Creative(engine, ad,
                                 {.name = "Harbour Ad",
                                  .backdrop = house_ad_art::SeaBackdrop,
                                  .title = "HARBOUR MERGE",
                                  .titleSize = 38,
                                  .hero = house_ad_art::Ship,
                                  .heroCentre = {270, 560},
                                  .heroSize = {320, 240},
                                  .small = house_ad_art::Ship,
                                  .merged = house_ad_art::Ship,
                                  .rowSize = {104, 78},
                                  .rowY = 800});
  parts.creatives = {&squadron, &harbour};

  // From here on the pieces belong to the ad itself and come after the creatives, so they stay on
  // top whichever creative is active.
  Picture(engine, ad, "Ad Tag", house_ad_art::Tag, {44, 40}, {56, 32});
  Label(engine, ad, "Ad Tag Text", {44, 40}, {56, 32}, Bold(17, 0)).SetText("AD");

  GameObject& pill = Panel(engine, ad, "Countdown", house_ad_art::Pill, CountdownPill, CountdownPillSize,
                           house_ad_art::PillBorder).gameObject();
  // The gift and the seconds are children of the pill, so switching the pill off hides all three.
  parts.countdownPill = &pill;
  // The gift covers 359 to 393 and the seconds' box 394 to 450, so both fit side by side within
  // the pill's 350 to 458.
  parts.gift = &Picture(engine, pill.transform(), "Gift", house_ad_art::Gift, CountdownPill + Vec2{-28, 0}, {34, 34});
  parts.countdown = &Label(engine, pill.transform(), "Seconds", CountdownPill + Vec2{18, 0}, {56, 40}, Bold(26, 2));

  engine::Image& face =
      Picture(engine, ad, "Skip", house_ad_art::ButtonFace, Button, {CloseButtonSize, CloseButtonSize});
  parts.button = &face.gameObject().AddComponent<engine::Button>();
  // The face is the same for skip and close, so the glyph is a picture of its own and is handed
  // over separately.
  parts.buttonGlyph =
      &Picture(engine, face.transform(), "Glyph", house_ad_art::SkipGlyph, Button, {CloseButtonSize, CloseButtonSize});

  // The groove has the bar's exact place and size and is made first, so it shows wherever the bar,
  // which fills from the left, has not reached yet.
  Picture(engine, ad, "Progress Groove", nullptr, Progress, ProgressSize, {0, 0, 0, 140});
  parts.progress = &Picture(engine, ad, "Progress", nullptr, Progress, ProgressSize, {255, 214, 90, 255});
  parts.progress->fillMethod = engine::Fill::FromLeft;
  overlay.SetActive(false);

  auto& view = root.AddComponent<HouseAdView>(std::move(parts));
  // `parts` has been moved from by now, so the button is reached through the view. The view must
  // exist first, as the click handler is bound to its address.
  view.Parts().button->onClick.Add<&HouseAdView::PressButton>(&view);
  return view;
}

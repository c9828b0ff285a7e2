/*
 * Draws small scenes into a 540 by 960 headless canvas and judges them by single pixels, a hash of
 * the frame, texture counts and heap allocations. A test builds objects with the helpers, calls
 * Render, then reads the frame through PixelAt. PixelAt looks at the copy taken by the last
 * Render, so a change to the scene shows only after another Render. Tests that loop over cases
 * share one engine, so they destroy their objects and Step before the next case builds its own.
 * With the camera at the origin, world point (0, 0) is pixel (270, 480), and one world unit is 96
 * pixels.
 */
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene/scene_renderer.h"
#include "engine/tweens.h"

#include <cstdint>
#include <filesystem>

#include "engine/render/sample_art.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/scene/scene_fixture.h"
#include "support/allocation_counter.h"
#include "support/shot_folder.h"

namespace engine {
namespace {

using test_support::Describe;
using test_support::kBackdrop;
using test_support::Near;

// These colours stand far from the backdrop of (10, 20, 30) in at least one channel: green differs
// by 180 in its green channel. That leaves room for the wide tolerances of 40 and 60 used on text
// without the backdrop ever counting as lit.
constexpr Color kRed{220, 40, 40, 255};
constexpr Color kGreen{40, 200, 60, 255};
constexpr Color kBlue{40, 60, 220, 255};

// Folds a whole 32-bit pixel into each round, with the multiplication wrapping modulo 2^64. The
// order of pixels counts, so two swapped pixels change the result. Compare it only with other
// results of this function.
std::uint64_t Fnv1a(const std::vector<std::uint32_t>& pixels) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint32_t pixel : pixels) {
    hash ^= pixel;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Adds builders for world sprites, for a full demo scene and for a scrolling list to the fixture's
// canvas and image helpers.
class SceneRendererTest : public test_support::SceneFixture {
 protected:
  // Takes position and size in world units, where MakeImage takes screen pixels. The returned
  // reference belongs to the new object and ends when that object is destroyed.
  SpriteRenderer& MakeSprite(Vec2 world, Vec2 size, Color color, int sortingOrder = 0) {
    GameObject& object = engine::CreateObject(engine_, "sprite");
    object.transform().SetPosition(world);
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.art.Set(solid_);
    sprite.size = size;
    sprite.color = color;
    sprite.sortingOrder = sortingOrder;
    return sprite;
  }

  // A HUD over a field of planes: every kind of drawable at once.
  void BuildDemoScene() {
    // The planes use the returned id, while the coin and panel arts below are found again by their
    // registered names, so those strings must match the later Set calls.
    const ArtId plane = art_.Register("plane", SamplePlane({200, 60, 50, 255}, {230, 200, 70, 255}));
    art_.Register("coin", SampleCircle({250, 190, 40, 255}, 48));
    art_.Register("panel", ArtShape{.width = 48, .height = 48, .layers = {RoundedRectLayer{
        .rect = {0, 0, 48, 48}, .corner_radius = 16, .top = {250, 250, 255, 255}, .bottom = {200, 210, 235, 255}}}});
    for (int i = 0; i < 6; ++i) {
      GameObject& object = engine::CreateObject(engine_, "plane");
      // Two rows of three: i % 3 picks x from -1.6, 0 and 1.6, and i / 3 picks y from -0.6 and
      // -2.2. Plane 4 lands at (0, -2.2), turned by 60 degrees.
      object.transform().SetPosition({-1.6f + 1.6f * static_cast<float>(i % 3), -0.6f - 1.6f * static_cast<float>(i / 3)});
      object.transform().SetRotation(15.0f * static_cast<float>(i));
      SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
      sprite.art.Set(plane);
      sprite.size = {1.2f, 1.2f};
      sprite.sortingOrder = i;
    }
    GameObject& coins = engine::CreateObject(engine_, "coins text");
    coins.transform().SetPosition({0, 1.2f});
    WorldText& coinsText = coins.AddComponent<WorldText>();
    coinsText.SetText("1.25M");
    coinsText.SetStyle({.size = 40, .weight = FontWeight::Bold, .outline = 2});
    coinsText.color = {255, 230, 120, 255};

    GameObject& hud = MakeCanvas();
    MakeImage(hud, {270, 45}, {540, 90}, {0, 0, 0, 140}, "top bar");
    MakeImage(hud, {50, 45}, {48, 48}, kWhite, "coin").art.Set("coin");
    Image& bar = MakeImage(hud, {300, 45}, {300, 22}, {90, 220, 110, 255}, "bar");
    bar.fillMethod = Fill::FromLeft;
    // 0.62 of the 300 pixel width fills 186 pixels, from x 150 to 336.
    bar.SetFillAmount(0.62f);
    GameObject& shop = MakeImage(hud, {150, 900}, {200, 70}, {70, 150, 240, 255}, "shop").gameObject();
    shop.AddComponent<Button>();
    Text& label = engine::CreateObject(engine_, "label", &shop.transform()).AddComponent<Text>();
    // A zero local position centres the label on the shop image, and the equal size below makes
    // both cover the same rectangle.
    label.transform().SetLocalPosition({});
    label.size = {200, 70};
    label.SetText("Shop");
    label.SetStyle({.size = 28, .weight = FontWeight::Bold});
    GameObject& spin = MakeImage(hud, {390, 900}, {200, 70}, {70, 150, 240, 255}, "spin").gameObject();
    // The shop button stays interactable and this one does not, so the scene holds buttons in both
    // states.
    spin.AddComponent<Button>().interactable = false;

    // Sort order 1 puts the dialog above the HUD, whose canvas has order 0.
    GameObject& dialog = MakeCanvas(1);
    Image& panel = MakeImage(dialog, {270, 520}, {400, 300}, kWhite, "panel");
    panel.art.Set("panel");
    // Equal to the corner radius of the 48 by 48 panel art, so the slices cut where the rounded
    // corners end when the art is stretched to 400 by 300.
    panel.sliceBorder = 16;
    panel.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.9f);
    MakeScroll(panel.gameObject());
  }

  // Builds 300 pixels of rows inside a view 240 pixels high, so 60 pixels overflow and there is
  // something to scroll and clip. The content gets its size and is attached before the scroll
  // position is set, because a normalized position is a share of that overflow.
  ScrollView& MakeScroll(GameObject& parent) {
    GameObject& viewObject = engine::CreateObject(engine_, "list", &parent.transform());
    viewObject.transform().SetLocalPosition({0, 10});
    ScrollView& view = viewObject.AddComponent<ScrollView>();
    view.size = {360, 240};
    GameObject& content = engine::CreateObject(engine_, "rows", &viewObject.transform());
    content.AddComponent<UIRect>().size = {360, 5 * 60.0f};
    for (int row = 0; row < 5; ++row) {
      Image& image = MakeImage(content, {}, {340, 52}, row % 2 == 0 ? Color{255, 200, 120, 255} : Color{150, 200, 255, 255}, "row");
      // Replaces the position MakeImage gave. Row centres run -120, -60, 0, 60 and 120 around the
      // content's centre, and rows 52 high leave gaps of 8.
      image.transform().SetLocalPosition({0, -150 + 30 + 60 * static_cast<float>(row)});
    }
    view.SetContent(content);
    view.SetVerticalNormalizedPosition(0.5f);
    return view;
  }
};

// Steps once more between the two frames, so an idle update that moved or recoloured anything
// would change the hash. The screenshot is only for looking at; no check reads it back.
TEST_F(SceneRendererTest, SameSceneDrawsTheSamePixels) {
  BuildDemoScene();
  Step();
  Render();
  const test_support::ShotFolder shots;
  canvas_.SaveScreenshot(shots.Path("scene_demo.png"));
  const std::uint64_t first = Fnv1a(pixels_);
  Step();
  Render();
  EXPECT_EQ(Fnv1a(pixels_), first);
  // Black at alpha 140 turns the backdrop into about (5, 9, 14), which is 16 away in blue and so
  // well beyond the tolerance of 2.
  EXPECT_FALSE(Near(PixelAt(270, 5), kBackdrop));  // not a blank frame: the top bar is there
}

// Both sprites cover the same 96 pixel square, so the centre pixel shows whichever was drawn last.
// With orders -1 and -3 the first sprite is the higher one, and red wins although it was made
// first.
TEST_F(SceneRendererTest, SortingOrderThenCreationOrderDecidesWhatIsOnTop) {
  struct Case {
    const char* name;
    int firstOrder;
    int secondOrder;
    Color expected;
  };
  const Case cases[] = {
      {"higher order on top though made first", 5, 1, kRed},
      {"higher order on top when made second", 1, 5, kGreen},
      {"equal orders: the later one on top", 2, 2, kGreen},
      {"negative orders sort too", -1, -3, kRed},
  };
  for (const Case& c : cases) {
    SpriteRenderer& first = MakeSprite({0, 0}, {1, 1}, kRed, c.firstOrder);
    SpriteRenderer& second = MakeSprite({0, 0}, {1, 1}, kGreen, c.secondOrder);
    Render();
    EXPECT_TRUE(Near(PixelAt(270, 480), c.expected)) << c.name << ": " << Describe(PixelAt(270, 480));
    engine::Destroy(first.gameObject());
    engine::Destroy(second.gameObject());
    // Lets the destruction finish, so the next case draws only its own two sprites.
    Step();
  }
}

TEST_F(SceneRendererTest, PlacesWorldObjectsThroughTheMainCamera) {
  // 960 pixels show 10 world units: 96 pixels a unit, the camera's position at the centre.
  camera_->transform().SetPosition({1, -1});
  SpriteRenderer& sprite = MakeSprite({2, 1}, {0.5f, 0.25f}, kRed);
  Render();
  // One unit right and two up of the camera: (270 + 96, 480 - 192); 48 x 24 pixels.
  EXPECT_TRUE(Near(PixelAt(366, 288), kRed));
  // The half size is 24 by 12 pixels. An offset of (21, 9) is 3 pixels inside the corner, while
  // the offsets 27 and 15 below are 3 pixels outside the edges.
  EXPECT_TRUE(Near(PixelAt(366 + 21, 288 + 9), kRed));
  EXPECT_TRUE(Near(PixelAt(366 + 27, 288), kBackdrop));
  EXPECT_TRUE(Near(PixelAt(366, 288 + 15), kBackdrop));

  // A quarter turn counter-clockwise stands the wide sprite up; a doubled scale doubles it.
  sprite.transform().SetRotation(90);
  // The sprite now covers 48 by 96 pixels, upright. That is 24 to each side and 48 up and down, so
  // 44 below the centre is inside and 30 to the right is outside.
  sprite.transform().SetLocalScale({2, 2});
  Render();
  EXPECT_TRUE(Near(PixelAt(366, 288 + 44), kRed));
  EXPECT_TRUE(Near(PixelAt(366 + 30, 288), kBackdrop));

  // The world turned with the camera: a point to the camera's right shows above it on screen.
  sprite.transform().SetLocalScale({1, 1});
  sprite.transform().SetPosition({2, -1});
  // Turning the camera clockwise makes world right its up direction. The sprite is one unit to the
  // camera's right, so it shows 96 pixels above the screen centre.
  camera_->transform().SetRotation(-90);
  Render();
  EXPECT_TRUE(Near(PixelAt(270, 480 - 96), kRed));
}

TEST_F(SceneRendererTest, WorldTextFollowsItsObjectOnScreen) {
  GameObject& object = engine::CreateObject(engine_, "coins");
  object.transform().SetPosition({-2, 3});  // screen (78, 192)
  WorldText& text = object.AddComponent<WorldText>();
  text.SetText("8888");
  text.SetStyle({.size = 40, .weight = FontWeight::Bold});
  text.color = kGreen;
  Render();
  int lit = 0;
  // Scans one row through the middle of the text. The tolerance of 40 also counts glyph edge
  // pixels that are blended slightly with the backdrop.
  for (int x = 30; x < 126; ++x) lit += Near(PixelAt(x, 192), kGreen, 40) ? 1 : 0;
  EXPECT_GT(lit, 10);
  EXPECT_TRUE(Near(PixelAt(270, 192), kBackdrop));
  // Its left edge on the object when the pivot says so.
  text.pivot = {0, 0.5f};
  Render();
  // The object is at x 78, so with the left edge there, a pixel at 60 can no longer be part of a
  // glyph.
  EXPECT_TRUE(Near(PixelAt(60, 192), kBackdrop));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledComponentsDrawNothing) {
  GameObject& hud = MakeCanvas();
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers and get everything
    // they hide as arguments.
    void (*hide)(SpriteRenderer& sprite, Image& image, GameObject& hud);
  };
  const Case cases[] = {
      {"objects inactive", [](SpriteRenderer& s, Image& i, GameObject&) {
         s.gameObject().SetActive(false);
         i.gameObject().SetActive(false);
       }},
      {"components disabled", [](SpriteRenderer& s, Image& i, GameObject&) {
         s.SetEnabled(false);
         i.SetEnabled(false);
       }},
      {"parent inactive", [](SpriteRenderer& s, Image& i, GameObject&) {
         s.transform().parent()->gameObject().SetActive(false);
         i.transform().parent()->gameObject().SetActive(false);
       }},
      {"canvas disabled", [](SpriteRenderer& s, Image&, GameObject& h) {
         // Disabling the canvas hides only UI, so the sprite is switched off separately to satisfy
         // the checks that all cases share.
         s.SetEnabled(false);
         h.GetComponent<UICanvas>()->SetEnabled(false);
       }},
  };
  for (const Case& c : cases) {
    GameObject& spriteParent = engine::CreateObject(engine_, "sprite parent");
    SpriteRenderer& sprite = MakeSprite({0, 0}, {1, 1}, kRed);
    sprite.transform().SetParent(&spriteParent.transform());
    GameObject& imageParent = engine::CreateObject(engine_, "image parent", &hud.transform());
    Image& image = MakeImage(imageParent, {100, 100}, {50, 50}, kGreen);
    Render();
    // Proves that both objects were visible first. Otherwise an object that never drew at all
    // would pass the checks after hiding.
    ASSERT_TRUE(Near(PixelAt(270, 480), kRed)) << c.name;
    ASSERT_TRUE(Near(PixelAt(100, 100), kGreen)) << c.name;
    c.hide(sprite, image, hud);
    Render();
    EXPECT_TRUE(Near(PixelAt(270, 480), kBackdrop)) << c.name;
    EXPECT_TRUE(Near(PixelAt(100, 100), kBackdrop)) << c.name;
    // The HUD outlives the cases, so its canvas is switched on again for the next one. For cases
    // that left it enabled this changes nothing.
    hud.GetComponent<UICanvas>()->SetEnabled(true);
    engine::Destroy(spriteParent);
    engine::Destroy(imageParent);
    Step();
  }
}

TEST_F(SceneRendererTest, CanvasGroupAlphasMultiplyDownTheTree) {
  GameObject& hud = MakeCanvas();
  Image& panel = MakeImage(hud, {270, 480}, {200, 200}, kWhite);
  CanvasGroup& outer = panel.gameObject().AddComponent<CanvasGroup>();
  // The panel ends at x 370 and this image starts at 400, so its pixels blend with the backdrop
  // alone and not with the panel's white.
  Image& inner = MakeImage(panel.gameObject(), {450, 480}, {100, 100}, kWhite);  // beside its parent
  CanvasGroup& nested = inner.gameObject().AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  nested.SetAlpha(0.5f);
  Render();
  // White over the backdrop's red of 10, at one half and at one quarter.
  EXPECT_NEAR(static_cast<float>(PixelAt(270, 480).r), 10.0f + 245.0f * 0.5f, 3.0f);
  EXPECT_NEAR(static_cast<float>(PixelAt(450, 480).r), 10.0f + 245.0f * 0.25f, 3.0f);
  // The nested group keeps its own alpha of 0.5, yet must vanish too, because the product with
  // zero is zero.
  outer.SetAlpha(0);
  Render();
  EXPECT_TRUE(Near(PixelAt(270, 480), kBackdrop));
  EXPECT_TRUE(Near(PixelAt(450, 480), kBackdrop));
}

TEST_F(SceneRendererTest, FillAmountDrawsThatPartFromTheNamedEdge) {
  GameObject& hud = MakeCanvas();
  struct Case {
    const char* name;
    Fill fill;
    bool textured;
    Vec2 shown;   // a point inside the filled half
    Vec2 hidden;  // a point inside the other half
  };
  const Case cases[] = {
      {"plain from the left", Fill::FromLeft, false, {230, 480}, {310, 480}},
      {"plain from the bottom", Fill::FromBottom, false, {270, 520}, {270, 440}},
      {"art from the right", Fill::FromRight, true, {310, 480}, {230, 480}},
      {"art from the top", Fill::FromTop, true, {270, 440}, {270, 520}},
  };
  for (const Case& c : cases) {
    // The bar spans x 190 to 350 and y 400 to 560. Half filled from the left it covers x 190 to
    // 270, so 230 is shown and 310 is not. Screen y grows downwards, so filling from the bottom
    // covers y 480 to 560.
    Image& bar = MakeImage(hud, {270, 480}, {160, 160}, kBlue);
    if (c.textured) bar.art.Set("solid");
    bar.fillMethod = c.fill;
    bar.SetFillAmount(0.5f);
    Render();
    EXPECT_TRUE(Near(PixelAt(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kBlue)) << c.name;
    EXPECT_TRUE(Near(PixelAt(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)), kBackdrop)) << c.name;
    bar.SetFillAmount(0);
    Render();
    EXPECT_TRUE(Near(PixelAt(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kBackdrop)) << c.name;
    engine::Destroy(bar.gameObject());
    Step();
  }
}

TEST_F(SceneRendererTest, CanvasesDrawOverTheWorldInSortOrder) {
  // Order 1000 is higher than either canvas's order, which shows that sprite orders are never
  // weighed against canvas orders.
  MakeSprite({0, 0}, {2, 2}, kRed, 1000);
  GameObject& dialogs = MakeCanvas(5);
  GameObject& hud = MakeCanvas(0);
  MakeImage(dialogs, {270, 480}, {40, 40}, kGreen);
  MakeImage(hud, {270, 480}, {80, 80}, kBlue);
  Render();
  EXPECT_TRUE(Near(PixelAt(270, 480), kGreen));  // the higher canvas, though made first
  // The squares reach 20, 40 and 96 pixels from the centre, so an offset of 30 has left the green
  // one and an offset of 60 has left the blue one too.
  EXPECT_TRUE(Near(PixelAt(270 + 30, 480), kBlue));  // the lower canvas over the world
  EXPECT_TRUE(Near(PixelAt(270 + 60, 480), kRed));
}

TEST_F(SceneRendererTest, ChildrenDrawOverParentsAndLaterSiblings) {
  GameObject& hud = MakeCanvas();
  Image& parent = MakeImage(hud, {270, 480}, {100, 100}, kRed);
  MakeImage(parent.gameObject(), {270, 480}, {60, 60}, kGreen);
  MakeImage(hud, {300, 480}, {20, 20}, kBlue);  // a later sibling of the parent covers its child
  Render();
  // x 250 lies in the child (240 to 300) and in the parent (220 to 320), while 225 lies in the
  // parent alone.
  EXPECT_TRUE(Near(PixelAt(250, 480), kGreen));
  EXPECT_TRUE(Near(PixelAt(300, 480), kBlue));
  EXPECT_TRUE(Near(PixelAt(225, 480), kRed));
}

TEST_F(SceneRendererTest, DestroyedTextsFreeTheirLabels) {
  GameObject& hud = MakeCanvas();
  Text& label = engine::CreateObject(engine_, "label", &hud.transform()).AddComponent<Text>();
  label.SetText("Level 12");
  GameObject& coins = engine::CreateObject(engine_, "coins");
  coins.AddComponent<WorldText>().SetText("1.25M");
  Render();
  // One texture for the UI label and one for the world text: both kinds of text use the same
  // cache.
  EXPECT_EQ(texts_.LiveTextureCount(), 2);
  engine::Destroy(label.gameObject());
  engine::Destroy(coins);
  Step();
  EXPECT_EQ(texts_.LiveTextureCount(), 0);
}

TEST_F(SceneRendererTest, ReleaseUnusedFreesWhatNoLongerDraws) {
  GameObject& hud = MakeCanvas();
  Image& icon = MakeImage(hud, {100, 100}, {50, 50}, kWhite);
  icon.art.Set("solid");
  Text& label = engine::CreateObject(engine_, "label", &hud.transform()).AddComponent<Text>();
  label.SetText("Shop");
  Render();
  EXPECT_EQ(context_.ReleaseUnused(), 0);  // both drawn since the start
  hud.SetActive(false);
  Render();
  // Use is judged since the previous call. Both the icon's art and the label were drawn before
  // that call but not after it, so both are freed.
  EXPECT_EQ(context_.ReleaseUnused(), 2);
  hud.SetActive(true);
  Render();  // built again on the next draw
  EXPECT_TRUE(Near(PixelAt(100, 100), kWhite));
}

TEST_F(SceneRendererTest, UITextSitsInItsRectByItsAlignment) {
  GameObject& hud = MakeCanvas();
  Text& label = engine::CreateObject(engine_, "label", &hud.transform()).AddComponent<Text>();
  label.transform().SetPosition({270, 480});
  label.size = {400, 60};  // from x 70 to 470
  label.SetText("WWWW");
  label.color = kGreen;
  // Counts near-green pixels in 30 rows around the label's centre line, reading the frame of the
  // last Render. Call it only after Render.
  const auto litBetween = [this](int from, int to) {
    int lit = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 465; y < 495; ++y) lit += Near(PixelAt(x, y), kGreen, 60) ? 1 : 0;
    }
    return lit;
  };
  struct Case {
    TextAlign align;
    int litFrom;  // a band that must show glyphs
    int litTo;
    int darkFrom;  // a band that must not
    int darkTo;
  };
  // The dark bands for Left and Right lie outside the rect, 2 pixels clear of its edge. The one
  // for Centre lies partly inside it, so text still aligned left would light it.
  const Case cases[] = {
      {TextAlign::Left, 70, 110, 0, 68},
      {TextAlign::Centre, 250, 290, 0, 150},
      {TextAlign::Right, 430, 470, 472, 540},
  };
  for (const Case& c : cases) {
    label.SetStyle({.size = 32, .align = c.align});
    Render();
    EXPECT_GT(litBetween(c.litFrom, c.litTo), 20) << static_cast<int>(c.align);
    EXPECT_EQ(litBetween(c.darkFrom, c.darkTo), 0) << static_cast<int>(c.align);
  }
}

TEST_F(SceneRendererTest, TweensFadeAndFillTheComponents) {
  GameObject& hud = MakeCanvas();
  Image& bar = MakeImage(hud, {270, 480}, {200, 40}, kBlue);
  bar.fillMethod = Fill::FromLeft;
  bar.SetFillAmount(0);
  CanvasGroup& group = hud.AddComponent<CanvasGroup>();
  engine::TweensOf(engine_).Fill(bar, 0.5f, 0.1f);
  engine::TweensOf(engine_).Fade(group, 0, 0.1f);
  // Four frames are about 0.067 of the 0.1 seconds, so both tweens are caught part way.
  for (int frame = 0; frame < 4; ++frame) Step();
  Render();
  EXPECT_GT(bar.fillAmount(), 0);
  EXPECT_LT(group.alpha(), 1);
  EXPECT_FALSE(Near(PixelAt(180, 480), kBackdrop));  // part filled, part faded
  // Fourteen frames in all, about 0.23 seconds, are well past the end of both tweens.
  for (int frame = 0; frame < 10; ++frame) Step();
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
  Render();
  // The fill covers x 170 to 270 by now, so this pixel is inside the bar and only the group's zero
  // alpha can hide it.
  EXPECT_TRUE(Near(PixelAt(180, 480), kBackdrop));  // faded out
}

TEST_F(SceneRendererTest, SteadyFrameAllocatesNothing) {
  BuildDemoScene();
  for (int frame = 0; frame < 3; ++frame) {  // warm-up: lists and label textures reach their size
    Step();
    // Draws directly instead of calling Render, whose pixel read-back would add work that is not
    // part of a frame.
    canvas_.BeginFrame(kBackdrop);
    renderer_.Draw(engine_, context_);
  }
  // Holds the pointer down on the shop button for the whole measurement. The press and its first
  // update come before the counter exists, so any one-time allocations they make are not counted.
  engine::InputOf(engine_).Feed({PointerPhase::Down, {150, 900}});
  Step();
  const test_support::AllocationCounter allocations;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    canvas_.BeginFrame(kBackdrop);
    renderer_.Draw(engine_, context_);
  }
  // The count covers all 60 frames together, so a single allocation in one of them fails the test.
  EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace engine

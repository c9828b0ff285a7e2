/*
 * Drives the house ads: when an ad counts as loaded, how its overlay runs down and closes, which
 * of the three endings is raised, and where banners lie. The loading tests use a bare engine, with
 * scripted draws where chance decides, and press the view's button directly. The overlay tests run
 * in a headless scene, step time frame by frame and mostly tap at the button's position. In both,
 * Initialize comes first, since nothing is ready before it.
 */
#include "services/house_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board_art.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene/scene_fixture.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "harness/owned_engine.h"
#include "services/house_ad_art.h"
#include "services/house_ad_view.h"
#include "support/shot_folder.h"
#include "ui/hud_layout.h"

namespace {

using engine::BannerPosition;
using engine::Vec2;
using engine::test_support::kBackdrop;
using engine::test_support::kFrameSeconds;

// The half puts the draw in the middle of r's share, away from rounding at its edges: r 30 gives
// 0.305, which comes out as 30 in a range of 0 to 100.
float DrawFor(int r) { return (static_cast<float>(r) + 0.5f) / 100.0f; }

// Counts how each showing ended.
struct Endings {
  // The handlers hold this object's address, so it must stay where it is and outlive the last
  // callback.
  explicit Endings(engine::AdsFacade& ads) {
    ads.RewardedVideoCompleted.Add(this, [this](std::string_view, std::string_view) { ++completed; });
    ads.RewardedVideoSkipped.Add(this, [this](std::string_view, std::string_view) { ++skipped; });
    ads.InterstitialCompleted.Add(this, [this](std::string_view, std::string_view) { ++closed; });
  }
  int completed = 0;
  int skipped = 0;
  int closed = 0;
};

// An engine that holds only house ads with the given options and scripted draws.
struct AdsOnly {
  explicit AdsOnly(HouseAdOptions options, std::vector<float> draws = {}) : engine(Services(options, draws)) {}
  engine::EngineServices Services(HouseAdOptions options, std::vector<float> draws) {
    engine::EngineServices services;
    auto made = std::make_unique<HouseAds>(options);
    auto scripted = std::make_unique<engine::ScriptedRandom>(std::move(draws));
    ads = made.get();
    random = scripted.get();
    services.ads = std::move(made);
    services.random = std::move(scripted);
    return services;
  }
  // These two stand before `engine` because members are initialised in order: Services fills them
  // while `engine` is being built, and a later nullptr initialiser would wipe the pointers out
  // again.
  HouseAds* ads = nullptr;
  engine::ScriptedRandom* random = nullptr;
  engine::test_support::OwnedEngine engine;
};

TEST(HouseAds, NothingIsReadyBeforeTheRuntimeStartsNorWhenSwitchedOff) {
  // Videos are off and interstitials on, so the second pair of checks tells the switch from the
  // missing start.
  AdsOnly off({.rewardedVideos = false, .interstitials = true, .fillRate = 100});
  EXPECT_FALSE(off.ads->IsRewardedVideoReady()) << "not initialised";
  EXPECT_FALSE(off.ads->IsInterstitialReady()) << "not initialised";
  off.ads->Initialize();
  EXPECT_FALSE(off.ads->IsRewardedVideoReady());
  EXPECT_TRUE(off.ads->IsInterstitialReady());
}

// The ends of the fill rate draw nothing (the scripted source would throw), and an ad stays loaded
// from the question that found it until it is shown.
TEST(HouseAds, TheFillRateDecidesWhetherAnAdLoadsAndALoadedAdWaitsToBeShown) {
  {
    AdsOnly never({.fillRate = 0});
    never.ads->Initialize();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(never.ads->IsRewardedVideoReady());
  }
  // A load needs r < fillRate, so at 30 % the draw 30 fails and 29 succeeds. The third question
  // finds the ad still loaded and leaves the last draw, 0, for the video after the shown one.
  AdsOnly partly({.fillRate = 30}, {DrawFor(30), DrawFor(29), DrawFor(0)});
  partly.ads->Initialize();
  EXPECT_FALSE(partly.ads->IsRewardedVideoReady()) << "r 30 is outside a 30 % fill";
  EXPECT_TRUE(partly.ads->IsRewardedVideoReady()) << "asked again, the next load came";
  EXPECT_TRUE(partly.ads->IsRewardedVideoReady()) << "still loaded: no draw";
  EXPECT_EQ(partly.random->Remaining(), 1u);
  partly.ads->ShowRewardedVideo();
  // Takes no draw either; otherwise none would be left for the question after the ad closes.
  EXPECT_FALSE(partly.ads->IsInterstitialReady()) << "nothing else while an ad shows";
  partly.ads->View()->PressButton();  // skipped
  EXPECT_TRUE(partly.ads->IsRewardedVideoReady()) << "the shown video was used up; a new one loaded";
  EXPECT_EQ(partly.random->Remaining(), 0u);
}

// The house ads on a headless screen, as the game scene has them.
class HouseAdOverlayTest : public engine::test_support::SceneFixture {
 public:
  // `ads_` is already set here, since member initialisers run before this body. The art is
  // registered before the first ad is shown.
  HouseAdOverlayTest() : SceneFixture(Services()) {
    RegisterHouseAdArt(art_);
    RegisterBoardArt(art_);
    ads_->Initialize();
  }

  HouseAdView& view() const { return *ads_->View(); }
  const HouseAdParts& parts() const { return view().Parts(); }
  Vec2 ButtonCentre() const { return parts().button->transform().position(); }
  std::string Countdown() const { return parts().countdown->text(); }
  // Skip and close are one button; the glyph's art name tells which of them it stands for.
  bool ShowsSkip() const { return parts().buttonGlyph->art.name() == house_ad_art::SkipGlyph; }
  // Adds up frame times until the duration is reached, so a wait that is no whole number of frames
  // runs slightly over.
  void Wait(float duration) {
    for (float waited = 0; waited < duration; waited += kFrameSeconds) Step();
  }

  static constexpr float VideoSeconds = 5;
  // The cast holds because Services below gives the engine HouseAds. This member has to stay above
  // `endings_`, which is built from it.
  HouseAds* ads_ = &static_cast<HouseAds&>(engine::AdsOf(engine_));
  Endings endings_{*ads_};

 private:
  // Static because it runs as an argument of the base constructor, before this class has its
  // members.
  static engine::EngineServices Services() {
    engine::EngineServices services;
    services.ads = std::make_unique<HouseAds>(HouseAdOptions{.videoSeconds = VideoSeconds});
    return services;
  }
};

TEST_F(HouseAdOverlayTest, AVideoSkippedBeforeItsEndCountsAsSkipped) {
  ads_->ShowRewardedVideo();
  Wait(1.0f);
  EXPECT_TRUE(view().IsPlaying());
  // 5 s less the 1 s watched.
  EXPECT_EQ(Countdown(), "4");
  EXPECT_TRUE(ShowsSkip());
  Tap(ButtonCentre());
  EXPECT_FALSE(view().IsPlaying());
  EXPECT_EQ(endings_.skipped, 1);
  EXPECT_EQ(endings_.completed, 0);
}

// The countdown runs on real time, so a paused game does not hold the player in the ad.
TEST_F(HouseAdOverlayTest, AVideoWatchedToItsEndTurnsSkipIntoCloseAndCountsAsCompleted) {
  engine::TimeOf(engine_).timeScale = 0;
  ads_->ShowRewardedVideo();
  // Half a second is left, and the countdown rounds up to 1. The next 0.6 s run past the end,
  // where the time left stops at exactly 0 instead of turning negative.
  Wait(VideoSeconds - 0.5f);
  EXPECT_EQ(Countdown(), "1");
  Wait(0.6f);
  EXPECT_EQ(view().SecondsLeft(), 0.0f);
  EXPECT_FALSE(ShowsSkip()) << "the close button";
  EXPECT_EQ(Countdown(), "\u2713");
  EXPECT_TRUE(view().IsPlaying()) << "it waits for the close";
  Tap(ButtonCentre());
  EXPECT_FALSE(view().IsPlaying());
  EXPECT_EQ(endings_.completed, 1);
  EXPECT_EQ(endings_.skipped, 0);
}

TEST_F(HouseAdOverlayTest, AnInterstitialClosesOnlyAfterItsDelay) {
  ads_->ShowInterstitial();
  Wait(1.0f);
  EXPECT_FALSE(parts().button->interactable);
  // Still inside the delay: the tap lands on the button but closes nothing.
  Tap(ButtonCentre());
  EXPECT_TRUE(view().IsPlaying());
  EXPECT_FALSE(parts().gift->gameObject().activeInHierarchy()) << "no reward to earn";
  Wait(HouseAds::InterstitialCloseSeconds);
  EXPECT_TRUE(parts().button->interactable);
  Tap(ButtonCentre());
  EXPECT_FALSE(view().IsPlaying());
  EXPECT_EQ(endings_.closed, 1);
  // An interstitial's end has its own event and must not count as a watched or skipped video.
  EXPECT_EQ(endings_.completed + endings_.skipped, 0);
}

// While an ad shows it takes every press, wherever it lands; the banner takes none.
TEST_F(HouseAdOverlayTest, TheAdTakesEveryPressAndTheBannerNone) {
  const Vec2 points[] = {{270, 600}, {212, 910}, {48, 150}, {300, 30}, {5, 955}};
  ads_->ShowBanner(BannerPosition::Bottom);
  for (const Vec2 at : points) EXPECT_FALSE(pointer_->IsOverUI(at)) << at.x << ", " << at.y;
  ads_->ShowRewardedVideo();
  for (const Vec2 at : points) EXPECT_TRUE(pointer_->IsOverUI(at)) << at.x << ", " << at.y;
}

TEST_F(HouseAdOverlayTest, ShowingsTakeTurnsWithTheTwoCreatives) {
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    ads_->ShowInterstitial();
    // Each active creative is noted, so two visible at once would make the list longer than the
    // three showings.
    for (const engine::GameObject* creative : parts().creatives) {
      if (creative->activeSelf()) shown.push_back(creative->name());
    }
    // A press inside the close delay would leave the ad up when the next showing is asked for.
    Wait(HouseAds::InterstitialCloseSeconds + 0.1f);
    view().PressButton();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Squadron Ad", "Harbour Ad", "Squadron Ad"}));
}

// What the player sees, saved for a look: the video halfway with its skip button, at its end with
// the close button, the harbour interstitial, and the banner over an empty field.
TEST_F(HouseAdOverlayTest, Screenshots) {
  const engine::test_support::ShotFolder shots;
  ads_->ShowRewardedVideo();
  Wait(2.5f);
  Render();
  canvas_.SaveScreenshot(shots.Path("house_ad_video_countdown.png"));
  EXPECT_NE(PixelAt(270, 600).b, kBackdrop.b) << "the ad covers the whole screen";
  Wait(VideoSeconds);
  Render();
  canvas_.SaveScreenshot(shots.Path("house_ad_video_end.png"));
  // The video has to be closed before the next ad is shown. As the second showing, the
  // interstitial gets the other creative.
  Tap(ButtonCentre());
  ads_->ShowInterstitial();
  Wait(HouseAds::InterstitialCloseSeconds + 0.1f);
  Render();
  canvas_.SaveScreenshot(shots.Path("house_ad_interstitial.png"));
  Tap(ButtonCentre());
  ads_->ShowBanner(BannerPosition::Bottom);
  Render();
  canvas_.SaveScreenshot(shots.Path("house_ad_banner.png"));
  const Vec2 banner = BannerCentre(BannerPosition::Bottom);
  EXPECT_NE(PixelAt(static_cast<int>(banner.x), static_cast<int>(banner.y) + 20).r, kBackdrop.r);
  EXPECT_EQ(PixelAt(270, 480).r, kBackdrop.r) << "nothing else shows";
}

// Every banner position lies over the field between the side columns, clear of both strips, and
// the bottom ones just above the bottom strip's buttons.
TEST(HouseAdBanner, EveryPositionKeepsClearOfTheHudsButtons) {
  using namespace hud_layout;
  // y grows downwards: the top strip ends at its centre plus half its height, and the bottom strip
  // begins at its centre minus half. The columns are taken at their inner edges in the same way.
  const float topStrip = TopBarCentre.y + TopBarSize.y / 2;
  const float bottomStrip = BottomBarCentre.y - BottomBarSize.y / 2;
  const float leftColumn = LeftColumn + SideButtonSize / 2;
  const float rightColumn = RightColumn - SideButtonSize / 2;
  for (const BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom, BannerPosition::TopLeft,
                                        BannerPosition::TopRight, BannerPosition::BottomLeft,
                                        BannerPosition::BottomRight}) {
    SCOPED_TRACE(std::string(engine::NameOf(position)));
    const Vec2 centre = BannerCentre(position);
    const Vec2 half = HouseAdBannerSize / 2;
    EXPECT_GE(centre.x - half.x, leftColumn);
    EXPECT_LE(centre.x + half.x, rightColumn);
    EXPECT_GE(centre.y - half.y, topStrip);
    EXPECT_LE(centre.y + half.y, bottomStrip);
    const bool atBottom = position == BannerPosition::Bottom || position == BannerPosition::BottomLeft ||
                          position == BannerPosition::BottomRight;
    // The gap is measured to the strip on the banner's own side and comes to 4 units at top and
    // bottom alike.
    EXPECT_NEAR(atBottom ? bottomStrip - (centre.y + half.y) : (centre.y - half.y) - topStrip, 4, 0.01f);
  }
  EXPECT_LT(BannerCentre(BannerPosition::BottomLeft).x, BannerCentre(BannerPosition::Bottom).x);
  EXPECT_GT(BannerCentre(BannerPosition::BottomRight).x, BannerCentre(BannerPosition::Bottom).x);
}

}  // namespace

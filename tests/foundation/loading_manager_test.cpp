/*
 * Runs scene loads on a hand-stepped engine, first without a loading overlay and then behind one,
 * and checks when the callbacks run and when the scene changes. The registered scene builders and
 * the noted callbacks append to one shared event list, so its order shows whether a callback came
 * before or after a build. A requested scene is built in a later engine step, which is why the
 * tests look at the list both before and after stepping.
 */
#include "engine/game_object.h"
#include "foundation/loading_manager.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_calls.h"
#include "engine/log.h"
#include "foundation/game_instance.h"
#include "foundation/loading_manager_extension.h"

namespace {

// At 5 × the frame time the overlay's alpha moves by 5 × 0.05 = 0.25 a frame. Each fade then takes
// four frames, and the expected alphas can be compared exactly.
constexpr float FrameSeconds = 0.05f;
const std::string InitScene{SceneEnums::GetSceneString(SceneEnums::SceneID::SceneInit)};
const std::string DevScene{SceneEnums::GetSceneString(SceneEnums::SceneID::SceneDev)};

class LoadingTest : public testing::Test {
 protected:
  LoadingTest() {
    for (const std::string& name : {InitScene, DevScene}) {
      // The name is captured by value because the builder runs when the scene is built, long after
      // this loop variable is gone.
      engine::RegisterScene(engine, name, [this, name](engine::Engine& built) {
        engine::CreateObject(built, name + " content");
        events.push_back("built " + name);
      });
    }
  }

  // Persistent, so that the loader outlives the scene it replaces and can still fade out and run
  // the end callback.
  LoadingManager& CreateLoader() {
    LoadingManager& loader = engine::CreateObject(engine, "loader").AddComponent<LoadingManager>();
    loader.SetPersistent(true);
    return loader;
  }

  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Step(engine, FrameSeconds);
  }

  engine::test_support::OwnedEngine engine;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LoadingTest, WithoutALoaderEveryFormLoadsAtOnce) {
  struct Case {
    const char* name;
    std::function<LoadingManager*()> load;
    Events events;
    std::string scene;
  };
  // The cases alternate between the two scenes, so each one has to change the active scene; a load
  // that did nothing would leave the previous case's scene and fail.
  const Case cases[] = {
      {"by id",
       [] { return LoadingManagerExtension::ExecuteLoading(nullptr, SceneEnums::SceneID::SceneInit); },
       {},
       InitScene},
      {"by id with onEnd",
       [this] { return LoadingManagerExtension::ExecuteLoading(nullptr, SceneEnums::SceneID::SceneDev, Note("end")); },
       {"end"},
       DevScene},
      {"by name", [] { return LoadingManagerExtension::ExecuteLoading(nullptr, InitScene); }, {}, InitScene},
      {"with a message",
       [] { return LoadingManagerExtension::ExecuteLoading(nullptr, DevScene, "Refuelling..."); },
       {},
       DevScene},
      {"with onStart",
       [this] { return LoadingManagerExtension::ExecuteLoading(nullptr, InitScene, Note("start")); },
       {"start"},
       InitScene},
      {"with onStart and onEnd",
       [this] { return LoadingManagerExtension::ExecuteLoading(nullptr, DevScene, Note("start"), Note("end")); },
       {"start", "end"},
       DevScene},
  };
  for (const Case& c : cases) {
    // Drops the "built" entry that the previous case's step added.
    events.clear();
    EXPECT_EQ(c.load(), nullptr) << c.name;
    EXPECT_EQ(events, c.events) << c.name << ": the callbacks run around the call";
    // The callbacks were compared before this step because the build it triggers adds an entry of
    // its own.
    engine::Step(engine, FrameSeconds);
    EXPECT_EQ(engine::ActiveSceneName(engine), c.scene) << c.name;
  }
}

TEST_F(LoadingTest, WithALoaderTheSceneSwitchesBehindTheOverlay) {
  LoadingManager& loader = CreateLoader();
  // An inactive loader must still be found by the call, which switches it on.
  loader.gameObject().SetActive(false);
  ASSERT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, InitScene, Note("start"), Note("end")), &loader);
  EXPECT_TRUE(loader.gameObject().activeSelf());
  EXPECT_EQ(loader.OverlayAlpha(), 0.0f);
  EXPECT_EQ(loader.UILoadingInformation, "");

  // Fade in: 5 × the smoothed frame time per frame; the frame after it is opaque, the begin callback.
  std::vector<float> fadeIn;
  // The cap of 20 frames ends the loop when the callback never comes, so a failure shows as a
  // wrong list and not as a hang.
  while (events.empty() && fadeIn.size() < 20) {
    engine::Step(engine, FrameSeconds);
    fadeIn.push_back(loader.OverlayAlpha());
  }
  EXPECT_EQ(fadeIn, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(events, Events{"start"});

  // The overlay stays opaque at least a second before the new scene is built.
  float opaqueFrames = 0;
  while (engine::ActiveSceneName(engine) != InitScene && opaqueFrames < 100.0f) {
    EXPECT_EQ(loader.OverlayAlpha(), 1.0f);
    engine::Step(engine, FrameSeconds);
    opaqueFrames += 1.0f;
  }
  EXPECT_GE(opaqueFrames * FrameSeconds, LoadingManager::MinimumOverlaySeconds);
  // The switch may lag the minimum by up to four frames, 4 × 0.05 = 0.2 s.
  EXPECT_LE(opaqueFrames * FrameSeconds, LoadingManager::MinimumOverlaySeconds + 4 * FrameSeconds);
  EXPECT_EQ(events, (Events{"start", "built " + InitScene}));

  // The frame after the switch, the fade-out on the frame time; the frame after it is clear, the end
  // callback, once, and the overlay hides.
  std::vector<float> fadeOut;
  while (loader.gameObject().activeSelf() && fadeOut.size() < 20) {
    engine::Step(engine, FrameSeconds);
    fadeOut.push_back(loader.OverlayAlpha());
  }
  EXPECT_EQ(fadeOut, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
  EXPECT_EQ(events, (Events{"start", "built " + InitScene, "end"}));
  EXPECT_FALSE(loader.IsLoading());
  Frames(30);
  EXPECT_EQ(events.size(), 3u) << "each callback runs once per load";
  EXPECT_EQ(LoadingManager::Instance, &loader) << "the persistent loader survives the scene it replaced";
}

TEST_F(LoadingTest, WithoutTheSplashTheSceneIsLoadedAtOnce) {
  LoadingManager& loader = CreateLoader();
  loader.RegisterEvent(Note("begin"), Note("end"));
  loader.Execute(DevScene, false, false, "Taking off");
  EXPECT_EQ(loader.UILoadingInformation, "Taking off");
  // Both callbacks have run when Execute returns, while the scene is not built until the next
  // step.
  EXPECT_EQ(events, (Events{"begin", "end"}));
  EXPECT_FALSE(loader.gameObject().activeSelf());
  engine::Step(engine, FrameSeconds);
  EXPECT_EQ(engine::ActiveSceneName(engine), DevScene);
}

TEST_F(LoadingTest, AnEndCallbackMayStartTheNextLoad) {
  LoadingManager& loader = CreateLoader();
  LoadingManagerExtension::ExecuteLoading(nullptr, InitScene, Note("start"), [this] {
    events.push_back("end");
    LoadingManagerExtension::ExecuteLoading(nullptr, DevScene, "Next wave");
  });
  // 100 frames are 5 s, enough for two loads of five frames fading in, a little over a second
  // opaque and five frames fading out. The second load has no callbacks, so a second "start" or
  // "end" in the list would mean that those of the first were kept.
  Frames(100);
  EXPECT_EQ(events, (Events{"start", "built " + InitScene, "end", "built " + DevScene}));
  EXPECT_EQ(engine::ActiveSceneName(engine), DevScene);
  EXPECT_EQ(loader.UILoadingInformation, "Next wave");
  EXPECT_FALSE(loader.gameObject().activeSelf());
}

TEST_F(LoadingTest, ALoaderThatIsNotPersistentIsReportedBeforeItIsReplaced) {
  engine::CreateObject(engine, "loader").AddComponent<LoadingManager>();
  // No step follows the request, so the warning has to be logged by the call itself.
  const engine::LogCapture log;
  LoadingManagerExtension::ExecuteLoading(nullptr, InitScene);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LoadingManager is not persistent"));
}

TEST_F(LoadingTest, AGameInstanceLoadsItsSceneWhenItsSceneStarts) {
  engine::RegisterScene(engine, "Boot", [](engine::Engine& built) {
    engine::CreateObject(built, "boot").AddComponent<GameInstance>(SceneEnums::SceneID::SceneDev);
  });
  engine::LoadScene(engine, "Boot");
  engine::Step(engine, FrameSeconds);  // builds Boot, starts its objects, then switches at the end of the frame
  EXPECT_EQ(engine::ActiveSceneName(engine), DevScene);
  // The Boot builder notes nothing, so the list holds the second scene alone.
  EXPECT_EQ(events, Events{"built " + DevScene});
  EXPECT_EQ(engine::Find(engine, "boot"), nullptr);
}

}  // namespace

// The update message against the local emulators (tools/test starts them and sets
// SQUADRON_BACKEND_URL, SQUADRON_BACKEND_PASS_PHRASE and FIRESTORE_EMULATOR_HOST): the studio
// publishes a newer version in Firestore, and the game's start fetches it through the real
// transport and shows the message. Publishing changes what every game on these emulators is told,
// so these tests run alone.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/data_files.h"
#include "engine/setting_catalog.h"
#include "engine/settings.h"
#include "foundation/application_manager.h"
#include "foundation/scene_setup.h"
#include "foundation/version.h"
#include "remote/notification_settings.h"
#include "remote/remote_manager.h"
#include "remote/remote_settings.h"
#include "remote/remote_setup.h"
#include "reward/backend_settings.h"
#include "ui/dialog_queue.h"
#include "ui/message_fixture.h"
#include "ui/web_pages.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The remote settings the studio has published, as a document of the Firestore emulator; the
// publication is taken back when this goes.
class Publication {
 public:
  // host: "127.0.0.1:port"; project: the emulators' project id.
  Publication(std::string host, std::string project)
      : url_("http://" + host + "/v1/projects/" + project + "/databases/(default)/documents/remoteSettings/published") {}
  ~Publication() { Send("DELETE", ""); }
  Publication(const Publication&) = delete;
  Publication& operator=(const Publication&) = delete;

  // Publishes a version and whether its message may be dismissed; false with a test failure when
  // the emulator refused.
  bool Publish(long long version, bool canSkip) {
    const json body = {{"fields",
                        {{"update_version", {{"integerValue", std::to_string(version)}}},
                         {"update_skip", {{"booleanValue", canSkip}}}}}};
    const long status = Send("PATCH", body.dump());
    EXPECT_EQ(status, 200) << "publishing at " << url_;
    return status == 200;
  }

 private:
  // The HTTP status of the request, 0 when there was none.
  long Send(const char* method, const std::string& body) const {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return 0;
    curl_slist* headers = curl_slist_append(nullptr, "Authorization: Bearer owner");
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!body.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return status;
  }

  std::string url_;
};

class UpdateMessageBackendTest : public message_test::MessageFixture {
 protected:
  void SetUp() override {
    const engine::EnvironmentLookup environment = engine::ProcessEnvironment();
    const std::optional<std::string> firestore = environment("FIRESTORE_EMULATOR_HOST");
    if (!environment("SQUADRON_BACKEND_URL") || !environment("SQUADRON_BACKEND_PASS_PHRASE") || !firestore) {
      GTEST_SKIP() << "SQUADRON_BACKEND_URL, SQUADRON_BACKEND_PASS_PHRASE and FIRESTORE_EMULATOR_HOST name no "
                      "running emulators: run the end-to-end tests through tools/test";
    }
    settings_.emplace(engine::SettingCatalog({BackendSettingGroup(), WebPageSettingGroup(), NotificationSettingGroup()}),
                      std::vector<std::string>{"--store-url", message_test::kStoreUrl}, environment);
    const std::string url = ReadBackendSettings(*settings_).baseUrl;
    // "http://127.0.0.1:port/<project>/<region>"
    const std::size_t projectAt = url.find('/', url.find("//") + 2) + 1;
    publication_.emplace(*firestore, url.substr(projectAt, url.find('/', projectAt) - projectAt));

    ApplicationLanguage::Text_description_update_android = "A new version is ready. Update to keep flying!";
    engine::GameObject& managers = engine::CreateObject(engine_, "managers");
    managers.AddComponent<ApplicationManager>();
    managers.AddComponent<DialogQueue>();
    Step();
    ApplicationManager::IsGameReady = true;
  }
  void TearDown() override { ApplicationManager::IsGameReady = false; }

  // A start of the game's remote settings as the scene sets them up, played until its fetch has
  // come back (and a little more for the dialog queue); false when it never did.
  bool StartAndFetch() {
    engine::GameObject& start = engine::CreateObject(engine_, "start");
    const engine::DataFiles noData(".");
    SceneSetup scene(engine_, noData, {.settings = &*settings_, .headless = true}, kept_, start);
    SetUpRemote(scene);
    const RemoteSettings& remote = *start.GetComponent<RemoteSettings>();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!remote.IsFetched() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(5ms);
    }
    Wait(0.3f);
    fromServer_ = remote.GetLong(RemoteManager::UpdateVersionKey, 0);
    return remote.IsFetched();
  }

  const long long build_ = *RemoteManager::WholeNumberOf(Version::bundleVersion);
  std::optional<engine::Settings> settings_;
  std::optional<Publication> publication_;
  SceneKeep kept_;
  long long fromServer_ = 0;
};

TEST_F(UpdateMessageBackendTest, ANewerPublishedVersionBringsTheSkippableMessage) {
  ASSERT_TRUE(publication_->Publish(build_ + 1, true));
  ASSERT_TRUE(StartAndFetch());
  EXPECT_EQ(fromServer_, build_ + 1) << "fetched from the backend";
  ASSERT_TRUE(ForceShown());
  EXPECT_EQ(parts().ForceText_->text(), ApplicationLanguage::Text_description_update_android);
  EXPECT_TRUE(Shown(parts().transform_close_update)) << "it may be skipped";
}

TEST_F(UpdateMessageBackendTest, ANewerPublishedVersionThatMustBeInstalledHasNoWayOut) {
  ASSERT_TRUE(publication_->Publish(build_ + 1, false));
  ASSERT_TRUE(StartAndFetch());
  EXPECT_EQ(fromServer_, build_ + 1);
  ASSERT_TRUE(ForceShown());
  EXPECT_FALSE(Shown(parts().transform_close_update)) << "a forced update has no close button";
}

}  // namespace

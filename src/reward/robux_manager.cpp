/*
 * Holds the player's reward account and passes its changes on. The backend's events bring the
 * login data, balances and missions; the one-value setters store a value first and then raise its
 * event, so a listener that reads the account back finds the new value. SetMissions turns a list
 * into rows, and completing the last row asks the backend for missions again. The HUD button
 * depends on LoggedIn_, so the login and SetMainButton may come in either order.
 */
#include "reward/robux_manager.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "foundation/player_data.h"
#include "reward/firebase_manager.h"
#include "reward/notification_controller.h"
#include "reward/panels/mission_controller.h"
#include "reward/response_fields.h"
#include "reward/whole_number.h"

void RobuxManager::ExchangeRate(std::string value) {
  exchangeRate_ = std::move(value);
  OnGetExchangeRate.Raise(exchangeRate_);
}

void RobuxManager::PlayerCoins(std::string value) {
  playerCoins_ = std::move(value);
  OnGetPlayerCoins.Raise(playerCoins_);
}

void RobuxManager::InvitationCode(std::string value) {
  invitationCode_ = std::move(value);
  OnGetInvitationCode.Raise(invitationCode_);
}

void RobuxManager::InvitedPlayers(std::string value) {
  invitedPlayers_ = std::move(value);
  OnGetInvitedPlayers.Raise(invitedPlayers_);
}

void RobuxManager::InvitationLink(std::string value) {
  invitationLink_ = std::move(value);
  OnGetInvitationLink.Raise(invitationLink_);
}

// The event carries the token as well, so a listener can build the whole address from this one
// call.
void RobuxManager::ReddemLink(std::string value) {
  reddemLink_ = std::move(value);
  OnGetReddemLink.Raise(reddemLink_, token_);
}

void RobuxManager::Token(std::string value) {
  token_ = std::move(value);
  OnGetToken.Raise(reddemLink_, token_);
}

void RobuxManager::Missions(nlohmann::json value) {
  missions_ = std::move(value);
  OnGetMissions.Raise(missions_);
}

void RobuxManager::Start() {
  // Hidden before the backend is looked for, so the button stays hidden when there is none.
  ShowMainButton(false);
  FirebaseManager* backend = FirebaseManager::Instance;
  if (backend == nullptr) return;
  LoginListener_ = backend->OnLogin.Subscribe<&RobuxManager::SetUserData>(this);
  WaveListener_ = backend->OnRewardPlayerByWave.Subscribe(this, [this](Text coins) { SetPlayerCoins(coins); });
  MissionsListener_ = backend->OnGetMissions.Subscribe<&RobuxManager::SetMissions>(this);
  RewardListener_ = backend->OnRewardPlayer.Subscribe(
      this, [this](Text coins, Text nextReward) { SetPlayerCoins(coins, nextReward); });
}

void RobuxManager::SetUserData(Text token, Text coins, Text exchangeRate, Text homeLink, Text invitationLink,
                               Text interstitialAdChance) {
  ExchangeRate(exchangeRate);
  // Stored directly, without an event or a banner: SetPlayerCoins would compare it with the
  // balance held before the login and could announce the difference as earned. The panel reads the
  // balance when it is enabled.
  playerCoins_ = coins;
  // This event still carries the previous token; the Token call right after it raises the complete
  // pair.
  ReddemLink(homeLink);
  Token(token);
  invitationLink_ = invitationLink;
  // The backend's own answer handler has checked it is a number from 0 to 100.
  AdMergeChance = std::strtof(interstitialAdChance.c_str(), nullptr);
  // Remembered for buttons that are handed over after the login, such as that of a newly loaded
  // scene.
  LoggedIn_ = true;
  ShowMainButton(true);
}

// Compares the new balance with the stored one, so storing must come last: "120" followed by "150"
// announces 30. If either text is not a whole number there is no banner, but the new balance is
// stored and announced to listeners all the same.
void RobuxManager::SetPlayerCoins(Text coins) {
  const std::optional<std::int64_t> before = ReadWholeNumber(playerCoins_);
  const std::optional<std::int64_t> after = ReadWholeNumber(coins);
  if (before && after) {
    const std::int64_t earned = std::llabs(*after - *before);
    if (NotificationController* banner = NotificationController::Instance) {
      banner->ShowNotification(std::string(EarnedPrefix) + std::to_string(earned) + std::string(EarnedSuffix));
    }
  } else {
    engine::LogError("RobuxManager > SetPlayerCoins(), log: a balance is not a whole number (\"{0}\" then \"{1}\")",
                     playerCoins_, coins);
  }
  PlayerCoins(coins);
}

// The cool-down is not kept here; RobuxConverterManager takes it from the same answer.
void RobuxManager::SetPlayerCoins(Text coins, Text /*nextReward*/) { SetPlayerCoins(coins); }

void RobuxManager::SetMissions(const nlohmann::json& missions) {
  // Stored and announced before the checks, so listeners get the list even when no rows can be
  // built.
  Missions(missions);
  engine::GameObject* container = engine::Resolve(engine(), MissionsContainer);
  if (!missions.is_array() || !MissionObject || container == nullptr) return;
  MissionController* previous = nullptr;
  for (const nlohmann::json& entry : missions) {
    if (!entry.is_object()) {
      engine::LogError("RobuxManager > SetMissions(), log: a mission is not a map; the rest of the list is dropped");
      return;
    }
    std::string title;
    std::string amount;
    std::string reward;
    std::optional<std::int64_t> goal;
    // All fields are read before the row is created, so a bad entry leaves no half-filled row
    // behind. Rows already built from earlier entries stay.
    try {
      title = FieldText(entry, "title");
      amount = FieldText(entry, "amount");
      reward = FieldText(entry, "reward");
      goal = ReadWholeNumber(amount);
    } catch (const ResponseError& error) {
      engine::LogError("RobuxManager > SetMissions(), log: {0}; the rest of the list is dropped", error.what());
      return;
    }
    if (!goal) {
      engine::LogError(
          "RobuxManager > SetMissions(), log: a mission's amount is not a whole number; the rest of the "
          "list is dropped");
      return;
    }
    // Each new row takes the last mark from the one before it. If a bad entry ends the loop early,
    // the last row built still has the mark and can ask for missions.
    if (previous != nullptr) previous->IsLastMission(false);
    MissionController& row = MissionObject(container->transform());
    // At round 12 a goal of 10 is already completed, while a goal of 15 is still open.
    const bool completed = PlayerData::LevelRound >= *goal;
    row.SetData(title, amount, reward, completed, std::to_string(PlayerData::LevelRound));
    MissionListeners_.push_back(row.OnCompleteMission.Subscribe<&RobuxManager::MissionCompleteHandler>(this));
    row.IsLastMission(true);
    // Comes after the subscription and the last mark, so both are in place for a completion raised
    // from here on.
    row.ListenToNextWave();
    previous = &row;
  }
}

void RobuxManager::MissionCompleteHandler(Text /*title*/, bool isTheLast) {
  // Other rows are ignored; the request goes out when the row marked last completes, with the
  // round reached by then.
  if (!isTheLast) return;
  if (FirebaseManager* backend = FirebaseManager::Instance)
    backend->GetMissions(std::to_string(PlayerData::LevelRound));
}

void RobuxManager::ShowMainPanel() {
  if (MainPanel) MainPanel();
}

void RobuxManager::SetMainButton(engine::ObjectRef button) {
  MainButton = button;
  ShowMainButton(LoggedIn_);
}

void RobuxManager::ShowMainButton(bool shown) {
  // The button is looked up at each call, and one that cannot be found is passed over.
  if (engine::GameObject* button = engine::Resolve(engine(), MainButton)) button->SetActive(shown);
}

// Where the game scene's field lies: enemies keep between the HUD's side columns and come in from
// under its top strip, and the death zone stays above the board's top row however many rows are open.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/run_options.h"
#include "board/board_setup.h"
#include "board/game_manager.h"
#include "board/level_data.h"
#include "board/node_component.h"
#include "board/trigger_collider.h"
#include "combat/boss_enemy.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_enums.h"
#include "combat/enemy_manager.h"
#include "engine/collider.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/transform.h"
#include "foundation/player_data.h"
#include "frame_seconds.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class GameField : public testing::Test {
 protected:
  // A game at player level `level` with the first game done and level `planes` planes across the
  // weapon row.
  void Start(int level, int planes) {
    {
      engine::SqlitePreferences store(folder.Path() / "preferences.db");
      store.SetInt("PlayerLevel", level);
      store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame: the waves run
      for (int x = 0; x < 4; ++x) store.SetInt("ItemStatic-" + std::to_string(x) + "-0", planes);
    }
    settings.emplace(GameSettings(),
                     std::vector<std::string>{"--headless", "--seed", "5", "--save-dir", folder.Path().string(),
                                              "--data-dir", engine::test_support::ShippedDataFolder().string()});
    session.emplace(*settings, ReadRunOptions(*settings));
    session->Frame(FrameSeconds);
    board = GameManager::Instance;
  }

  // The top edge of the pictures of the top row's cell.
  float TopRowPicturesTop() const {
    const NodeComponent* cell = board->GetGridInSlot(0, 0);
    float top = -100.0f;
    for (const engine::Transform* child : cell->transform().children()) {
      if (const auto* picture = child->gameObject().GetComponent<engine::SpriteRenderer>()) {
        top = std::max(top, child->position().y + picture->size.y / 2.0f);
      }
    }
    return top;
  }

  // The lower edge of the death zone's trigger.
  float DeathZoneBottom() const {
    const engine::GameObject& zone = board->trigger_collider_box_death->gameObject();
    const auto* body = zone.GetComponent<engine::BoxCollider>();
    return zone.transform().position().y - body->size.y / 2.0f;
  }

  engine::test_support::TestFolder folder;
  std::optional<engine::Settings> settings;
  std::optional<GameSession> session;
  GameManager* board = nullptr;
};

TEST_F(GameField, TheDeathZoneStaysAboveTheTopRowAtEveryPlayerLevel) {
  Start(1, 1);
  ASSERT_NE(board, nullptr);
  const int highest = board->LevelData_->GetMaxLevel();
  std::vector<int> rowsSeen;
  for (int level = 1; level <= highest; ++level) {
    PlayerData::Level = level;
    board->InstanceBase();
    if (rowsSeen.empty() || rowsSeen.back() != board->Row()) rowsSeen.push_back(board->Row());
    EXPECT_GT(DeathZoneBottom(), TopRowPicturesTop()) << "player level " << level << ", " << board->Row() << " rows";
    EXPECT_LT(board->trigger_collider_box_death->transform().position().y, EnemyField::Top)
        << "the field keeps room above the zone at level " << level;
  }
  EXPECT_EQ(rowsSeen, (std::vector<int>{2, 3, 4, 5})) << "every row count the level table opens was seen";
  session->Quit();
}

// A minute of waves, with two bosses, against a weak weapon row at four rows, so that enemies come
// far down: every enemy stays between the side columns, a boss with its wider body further in and
// below the strip once in, and none has a body for bullets to hit while it is still under the strip.
TEST_F(GameField, EnemiesKeepBetweenTheSideColumnsAndComeInFromUnderTheTopStrip) {
  Start(15, 1);
  ASSERT_NE(board, nullptr);
  PlayerData::LevelRound = 6;  // rounds with bosses and traps
  EnemyManager::Instance->ReloadLevel(6);
  constexpr float Step = 0.05f;  // more than any enemy moves in a frame
  int seen = 0;
  int underTheStrip = 0;
  int bossFrames = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Bosses come late in a round; two join the wave at once.
    if (frame == 0 || frame == 30) EnemyManager::Instance->InstanceEnemy(EnemyEnums::EnemyId::Boss);
    session->Frame(FrameSeconds);
    std::vector<EnemyBehaviour*> enemies;
    engine::FindObjectsOfType(session->engine(), enemies);
    for (const EnemyBehaviour* enemy : enemies) {
      const engine::Vec2 at = enemy->Position();
      const bool boss = dynamic_cast<const BossEnemy*>(enemy) != nullptr;
      const float halfWidth =
          EnemyField::HalfWidth - (boss ? EnemyManager::Instance->GetRangeChangeXPosition() / 2.0f : 0.0f);
      ++seen;
      bossFrames += boss ? 1 : 0;
      ASSERT_LE(std::abs(at.x), halfWidth + Step) << (boss ? "a boss" : "an enemy") << " at " << at.x << ", " << at.y;
      if (at.y > EnemyField::Top + Step) {
        ++underTheStrip;
        EXPECT_FALSE(enemy->CanBeHit());
        EXPECT_FALSE(enemy->rigidBody2D->enabled()) << "no body under the strip, at " << at.y;
      }
      if (boss && enemy->CanBeHit()) {
        EXPECT_LE(at.y, EnemyField::Top + Step) << "a boss roams below the strip once in";
      }
    }
  }
  EXPECT_GT(seen, 1000);
  EXPECT_GT(bossFrames, 600) << "the bosses roamed";
  EXPECT_GT(underTheStrip, 0) << "enemies come in from under the strip";
  session->Quit();
}

}  // namespace
}  // namespace app

#include "app/game_scene.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/board_art.h"
#include "app/combat_setup.h"
#include "app/pop_effect.h"
#include "board/board_prefabs.h"
#include "board/game_manager.h"
#include "board/game_tables.h"
#include "board/table_views.h"
#include "board/trigger_collider.h"
#include "combat/combat_prefabs.h"
#include "combat/combat_tables.h"
#include "combat/fx_coin.h"
#include "combat/game_action_manager.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"
#include "foundation/tag_enums.h"
#include "foundation/time_manager.h"
#include "foundation/unit.h"
#include "ui/hud_builder.h"
#include "ui/ui_message_manager_builder.h"
#include "ui/ui_game_manager.h"

namespace app {
namespace {

using engine::Vec2;
using PoolId = PoolEnums::PoolId;

constexpr float FieldHalfHeight = 10.0f;
constexpr int GridColumns = 4;
constexpr int GridRows = 5;
constexpr Vec2 SlotSize{2.1f, 1.8f};
constexpr float SlotGap = 0.3f;
constexpr Vec2 GridCentre{0.0f, -3.45f};
// A slot takes presses from its gap below its centre up to a slot height above it; its pictures are
// raised by a quarter slot so that a press on what the player sees picks it.
constexpr Vec2 SlotArtRaise{0.0f, SlotSize.y * 0.25f};
constexpr Vec2 PlaneSize{1.75f, 1.75f};
constexpr Vec2 PlaneMuzzle{0.0f, SlotArtRaise.y + PlaneSize.y * 0.45f};  // the nose
constexpr Vec2 BoxSize{1.45f, 1.45f};
constexpr Vec2 BadgeSize{0.62f, 0.62f};
constexpr Vec2 BadgeOffset{-0.78f, 0.6f};
constexpr Vec2 DeleteAreaCentre{3.9f, -9.1f};
constexpr Vec2 DeleteAreaSize{2.4f, 1.4f};
constexpr float DeathZoneY = 0.3f;
constexpr Vec2 DeathZoneSize{12.0f, 0.4f};
constexpr int EffectOrder = 20;

// Copies made when the scene is built; the texts rise from every earning plane of a full board.
struct PoolSizes {
  static constexpr int PlanesPerLevel = 2;
  static constexpr int Boxes = 4;
  static constexpr int Texts = 8;
  static constexpr int Bursts = 4;
  static constexpr int CoinPieces = 12;
};

engine::GameObject& Managers(engine::Engine& engine, const engine::DataFiles& data, const ApplicationTables& tables) {
  engine::GameObject& managers = engine.CreateObject("Managers");
  managers.AddComponent<ActionEventDispatcher>();
  managers.AddComponent<MissionEventDispatcher>();
  managers.AddComponent<TimeManager>();
  managers.AddComponent<ApplicationManager>(tables);
  managers.AddComponent<ApplicationLanguage>(data);
  managers.AddComponent<PoolManager>();
  managers.AddComponent<GameActionManager>();
  return managers;
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* art, Vec2 size, int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.art.Set(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

engine::Prefab BurstPrefab(PoolId pool, const char* art, Vec2 size, float seconds) {
  return app::BurstPrefab(pool, art, size, seconds, EffectOrder);
}

// A piece that flies (a coin, the experience star): whoever flies it returns it.
engine::Prefab PiecePrefab(const char* art, Vec2 size) {
  return [art, size](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& piece = engine.CreateObject(art, parent);
    Sprite(piece, art, size, EffectOrder + 1);
    return piece;
  };
}

// An amount that rises from where it appears.
engine::Prefab RisingTextPrefab(PoolId pool) {
  return [pool](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& rising = engine.CreateObject("Rising Amount", parent);
    auto& text = rising.AddComponent<engine::WorldText>();
    text.SetStyle({.size = 26,
                   .weight = engine::FontWeight::Bold,
                   .wrap_width = 0,
                   .align = engine::TextAlign::Centre,
                   .outline = 2});
    text.color = {255, 215, 70, 255};
    text.sortingOrder = EffectOrder + 2;
    auto& coin = rising.AddComponent<FXCoin>();
    coin.TextCoins_ = &text;
    coin.PoolId_ = pool;
    return rising;
  };
}

void AddPools(engine::Engine& engine, const GameTables& tables) {
  std::vector<PoolRegister::PoolData> pools;
  for (const ItemNodeData& plane : tables.ItemNodes.ItemNodeDatas()) {
    const PlaneLook look{
        .art = std::string(tables.ItemImages.GetIcon(plane.Level)), .size = PlaneSize, .artOffset = SlotArtRaise};
    pools.push_back(
        {plane.ItemPoolId, ArmedPlanePrefab(PlanePrefab(look), PlaneMuzzle), PoolSizes::PlanesPerLevel, true});
  }
  pools.push_back({PoolId::BaseItemBox,
                   BoxPrefab({.size = BoxSize, .artOffset = SlotArtRaise, .boxes = &tables.BoxImages}),
                   PoolSizes::Boxes, true});
  pools.push_back({PoolId::FxRaiseGold, RisingTextPrefab(PoolId::FxRaiseGold), PoolSizes::Texts, true});
  pools.push_back({PoolId::FxUIRaiseGold, RisingTextPrefab(PoolId::FxUIRaiseGold), PoolSizes::Texts, true});
  pools.push_back({PoolId::FxItem_Coins, PiecePrefab(BoardArt::Coin, {0.6f, 0.6f}), PoolSizes::CoinPieces, true});
  pools.push_back({PoolId::FxStarExp, PiecePrefab(BoardArt::StarExp, {0.8f, 0.8f}), 2, true});
  pools.push_back(
      {PoolId::FxSunshine, BurstPrefab(PoolId::FxSunshine, BoardArt::Sunshine, {3.0f, 3.0f}, 0.6f), 2, true});
  pools.push_back({PoolId::FxExplode_Firework,
                   BurstPrefab(PoolId::FxExplode_Firework, BoardArt::Sparkle, {0.9f, 0.9f}, 0.35f), PoolSizes::Bursts,
                   true});
  pools.push_back(
      {PoolId::FxTapFlower, BurstPrefab(PoolId::FxTapFlower, BoardArt::Flower, {1.6f, 1.6f}, 0.4f), 2, true});
  pools.push_back({PoolId::FxTapBox, BurstPrefab(PoolId::FxTapBox, BoardArt::Burst, {2.0f, 2.0f}, 0.4f), 2, true});
  pools.push_back(
      {PoolId::FxTapCoins, BurstPrefab(PoolId::FxTapCoins, BoardArt::Sparkle, {1.2f, 1.2f}, 0.3f), 2, true});
  pools.push_back(
      {PoolId::FxTrapExplode, BurstPrefab(PoolId::FxTrapExplode, BoardArt::Explosion, {2.4f, 2.4f}, 0.5f), 2, true});
  engine.CreateObject("Pools").AddComponent<PoolRegister>(std::move(pools));
}

void AddBoard(engine::Engine& engine, const GameTables& tables) {
  engine::GameObject& centre = engine.CreateObject("Grid Centre");
  centre.transform().SetPosition(GridCentre);

  engine::GameObject& deleteArea = engine.CreateObject("Delete Area");
  deleteArea.transform().SetPosition(DeleteAreaCentre);
  engine::SpriteRenderer& deleteImage =
      Sprite(deleteArea, BoardArt::DeleteArea, DeleteAreaSize, BoardSortingOrder::Cell);

  engine::GameObject& deathZone = engine.CreateObject("Death Zone");
  deathZone.SetTag(std::string(TagEnums::GetKey(TagEnums::TagId::DeathBox)));
  deathZone.transform().SetPosition({0.0f, DeathZoneY});
  deathZone.AddComponent<engine::BoxCollider>(DeathZoneSize).isTrigger = true;
  auto& trigger = deathZone.AddComponent<TriggerCollider>();
  Sprite(deathZone, BoardArt::DeathLine, {DeathZoneSize.x, 0.16f}, BoardSortingOrder::Cell);

  auto& board = engine.CreateObject("Board").AddComponent<GameManager>();
  board.TransformNode_ = CellPrefab({.size = SlotSize,
                                     .artOffset = SlotArtRaise,
                                     .background = BoardArt::Cell,
                                     .outline = BoardArt::CellOutline,
                                     .iconBack = BoardArt::CellAway,
                                     .ghostSize = PlaneSize,
                                     .badgeSize = BadgeSize,
                                     .badgeOffset = BadgeOffset,
                                     .planeImages = &tables.ItemImages,
                                     .badges = &tables.NumberIcons});
  board.TransformStartPosition_ = &centre;
  board.MaxColumn_ = GridColumns;
  board.MaxRow_ = GridRows;
  board.WidthOffset_ = SlotSize.x;
  board.HeightOffset_ = SlotSize.y;
  board.DistanceOffset_ = SlotGap;
  board.ItemNodeGroupData_ = &tables.ItemNodes;
  board.LevelData_ = &tables.Levels;
  board.transform_delete_house = &deleteImage;
  board.trigger_collider_box_death = &trigger;
}

// The game has no guided first game yet, and deleting a plane waits for the first one to be done:
// without this a new player could never delete. It counts as done for this run only, unsaved, so
// that a later version with the guide still shows it to players who never had it.
void CountFirstGuideAsDone() {
  const auto first = static_cast<std::size_t>(TutorialEnums::TutorialId::HowToPlayGame);
  if (first < PlayerData::TutorialId.size()) PlayerData::TutorialId[first] = 1;
}

}  // namespace

GameScene::GameScene(engine::DataFiles data) : Data_(std::move(data)) {}

GameScene::~GameScene() = default;

void GameScene::Build(engine::Engine& engine) {
  if (!Tables_) {
    Tables_ = std::make_unique<GameTables>(GameTables::Load(Data_));
    CombatTables_ = std::make_unique<CombatTables>(CombatTables::Load(Data_));
    Units_ = std::make_unique<Unit>(Unit::FromJson(Data_.ReadJson(UnitsFile), UnitsFile));
    LevelView_ = std::make_unique<LevelTableView>(Tables_->Levels);
    RewardBoxView_ = std::make_unique<RandomRewardView>(Tables_->RewardBoxOdds);
    TouchBoxView_ = std::make_unique<RandomRewardView>(Tables_->TouchBoxOdds);
  }
  CountFirstGuideAsDone();
  engine::GameObject& view = engine.CreateObject("Main Camera");
  view.SetTag(engine::Camera::MainCameraTag);
  view.AddComponent<engine::Camera>().orthographicSize = FieldHalfHeight;

  engine::GameObject& managers = Managers(engine, Data_,
                                          {.LevelData_ = LevelView_.get(),
                                           .ItemNodeGroupData_ = &Tables_->ItemNodes,
                                           .Unit_ = Units_.get(),
                                           .RandomReward_ = RewardBoxView_.get(),
                                           .RandomTouchBox_ = TouchBoxView_.get(),
                                           .RewardIcon_ = &Tables_->RewardIcons});
  AddPools(engine, *Tables_);
  AddCombat(engine, managers, *CombatTables_, *Tables_);
  AddBoard(engine, *Tables_);
  BuildHud(engine, {.ItemNodes = &Tables_->ItemNodes, .ItemImages = &Tables_->ItemImages});
  AddMessageOverlays(engine);
}

}  // namespace app

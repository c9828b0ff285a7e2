/*
 * Builds a small playable board on a private engine and drives it through pointer events. The
 * constructor loads the saved player data, then creates the pointer, camera, buses, pools, areas
 * and board in that order, and plays one frame at the end. After that, a gesture turns world
 * points into screen points, queues them as input and steps the engine, while the queries read
 * either the board's slots or the saved levels. Components hold pointers to the scene's tables, so
 * those are declared before the engine and outlive it when the scene is destroyed.
 */
#include "board_scene.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"

#include <string>

#include "board/board_prefabs.h"
#include "board/node_component.h"
#include "board/node_grid_component.h"
#include "board/trigger_collider.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/collider.h"
#include "engine/memory_preferences.h"
#include "engine/random.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_manager.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"

namespace {

using PoolId = PoolEnums::PoolId;

constexpr int LevelCount = 30;
// Plane art, boxes, cells, ghosts and the board's column and row offsets all take this one size,
// so changing it moves every slot position the tests ask for.
constexpr engine::Vec2 SlotSize{2.1f, 1.8f};
constexpr float SlotGap = 0.3f;

std::vector<ItemNodeData> PlaneRows() {
  std::vector<ItemNodeData> rows;
  for (int level = 1; level <= LevelCount; ++level) {
    // The pool id is found by offset, so the Item_ enumerators must be consecutive: level 1 gives
    // Item_1 + 0 and level 30 gives Item_1 + 29.
    rows.push_back({.ItemPoolId = static_cast<PoolId>(static_cast<int>(PoolId::Item_1) + level - 1),
                    .Level = level,
                    .PerCircleTime = 3.0f,
                    .ProfitPerSec = static_cast<float>(level),
                    .Exp = level,
                    .ProfitPerUpgradeCoefficient = 1.1f});
  }
  return rows;
}

std::vector<ItemNodeImage::ItemProperties> PlaneImageRows() {
  std::vector<ItemNodeImage::ItemProperties> rows;
  // The names run from plane_1 to plane_30; the ghost test compares against one of them.
  for (int level = 1; level <= LevelCount; ++level) rows.push_back({level, "plane_" + std::to_string(level)});
  return rows;
}

// A fake clock and a fixed seed keep runs repeatable, so a failing test fails the same way again.
// A null store is replaced by an empty in-memory one.
engine::EngineServices Services(std::unique_ptr<engine::Preferences> store) {
  engine::EngineServices services;
  services.preferences = store ? std::move(store) : std::make_unique<engine::MemoryPreferences>();
  services.clock = std::make_unique<engine::FakeClock>();
  services.random = std::make_unique<engine::SeededRandom>(11);
  return services;
}

}  // namespace

// The odds rows are weights out of 100: at level 1 a box gives level 1 for certain, at level 2 it
// gives level 1 or 2 with 50 each. The engine comes last because it takes over the store.
BoardScene::BoardScene(std::unique_ptr<engine::Preferences> store, Options options)
    : planes(PlaneRows()),
      levels(options.levels),
      planeImages(PlaneImageRows()),
      boxOdds({{.Level = 1, .Details = {{1, 100}}}, {.Level = 2, .Details = {{1, 50}, {2, 50}}}}),
      engine(Services(std::move(store))) {
  // PlayerData is static and keeps values from an earlier scene, so it is loaded before any
  // component is created. Tests that set its fields by hand must do so after building the scene.
  PlayerData::Load();
  // First, as in the game, so that every Update sees this frame's UI presses settled.
  engine::CreateObject(engine, "UIPointer").AddComponent<engine::UIPointer>();

  engine::GameObject& view = engine::CreateObject(engine, "Main Camera");
  view.SetTag(engine::Camera::MainCameraTag);
  camera = &view.AddComponent<engine::Camera>();
  camera->orthographicSize = 10.0f;

  engine::GameObject& buses = engine::CreateObject(engine, "Buses");
  buses.AddComponent<ActionEventDispatcher>();
  buses.AddComponent<MissionEventDispatcher>();
  // Reward boxes and touch boxes share one odds view, so both kinds draw their levels from the
  // same table.
  buses.AddComponent<ApplicationManager>(ApplicationTables{.LevelData_ = &levelView,
                                                           .ItemNodeGroupData_ = &planes,
                                                           .Unit_ = nullptr,
                                                           .RandomReward_ = &boxOddsView,
                                                           .RandomTouchBox_ = &boxOddsView,
                                                           .RewardIcon_ = nullptr});
  engine::CreateObject(engine, "Pools").AddComponent<PoolManager>();
  std::vector<PoolRegister::PoolData> pools;
  for (const ItemNodeData& plane : planes.ItemNodeDatas()) {
    // Levels start at 1, so the default of 0 matches no plane. The chosen level still gets a
    // registered pool, but with no copies and no growth, which makes a request for that plane come
    // up empty.
    const bool missing = plane.Level == options.levelWithoutPlanes;
    pools.push_back({.poolID = plane.ItemPoolId,
                     .poolPrefab = PlanePrefab(
                         {.art = std::string(planeImages.GetIcon(plane.Level)), .size = SlotSize, .artOffset = {}}),
                     .quantity = missing ? 0 : options.planeCopies,
                     .IsExpand = !missing});
  }
  // Two boxes are only the starting stock; the pool may grow, which tests that drop more boxes at
  // once rely on.
  pools.push_back({.poolID = PoolId::BaseItemBox,
                   .poolPrefab = BoxPrefab({.size = SlotSize, .artOffset = {}, .boxes = nullptr}),
                   .quantity = 2,
                   .IsExpand = true});
  engine::CreateObject(engine, "Board Pools").AddComponent<PoolRegister>(std::move(pools));

  engine::GameObject& centre = engine::CreateObject(engine, "Grid Centre");
  centre.transform().SetPosition(GridCentre);
  engine::GameObject& deleteArea = engine::CreateObject(engine, "Delete Area");
  deleteArea.transform().SetPosition(DeleteAreaCentre);
  auto& deleteImage = deleteArea.AddComponent<engine::SpriteRenderer>();
  deleteImage.size = DeleteAreaSize;
  engine::GameObject& deathZone = engine::CreateObject(engine, "Death Zone");
  deathZone.transform().SetPosition({0.0f, DeathZoneY});
  // A thin strip, 20 units wide, spans the whole grid, whose columns lie within a few units of x =
  // 0.
  deathZone.AddComponent<engine::BoxCollider>(engine::Vec2{20.0f, 0.4f}).isTrigger = true;
  auto& trigger = deathZone.AddComponent<TriggerCollider>();

  engine::GameObject& boardObject = engine::CreateObject(engine, "Board");
  board = &boardObject.AddComponent<GameManager>();
  // The cells get the address of the planeImages member, the same table that named the pool art
  // above, so ghost and plane show the same picture.
  board->TransformNode_ = CellPrefab({.size = SlotSize,
                                      .artOffset = {},
                                      .background = "cell",
                                      .outline = "outline",
                                      .iconBack = "away",
                                      .ghostSize = SlotSize,
                                      .badgeSize = {0.5f, 0.5f},
                                      .badgeOffset = {},
                                      .planeImages = &planeImages,
                                      .badges = nullptr});
  board->TransformStartPosition_ = &centre;
  // The loops in Levels and SavedLevels repeat these numbers as literals 4 and 5, so a change of
  // grid size must be made there too.
  board->MaxColumn_ = 4;
  board->MaxRow_ = 5;
  board->WidthOffset_ = SlotSize.x;
  board->HeightOffset_ = SlotSize.y;
  board->DistanceOffset_ = SlotGap;
  board->ItemNodeGroupData_ = &planes;
  board->LevelData_ = &levels;
  board->transform_delete_house = &deleteImage;
  board->trigger_collider_box_death = &trigger;
  // The board's fields are filled in after the component is added, so no frame may run before this
  // point: the board starts in this first one.
  PlayFrames(1);
}

BoardScene::~BoardScene() = default;

BoardScene::Options BoardScene::Opening(int maxItem) {
  Options options;
  options.levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = maxItem}};
  return options;
}

// The reference cast throws std::bad_cast if the slot's cell is of another type, and (x, y) must
// lie inside the grid.
const NodeGridComponent& BoardScene::Cell(int x, int y) const {
  return dynamic_cast<const NodeGridComponent&>(*board->GetGridInSlot(x, y));
}

// One event and one frame per call, so the board sees press, move and release in separate frames.
void BoardScene::Feed(engine::PointerPhase phase, engine::Vec2 world) {
  engine::InputOf(engine).Feed({phase, camera->WorldToScreenPoint(world)});
  PlayFrames(1);
}

void BoardScene::Press(engine::Vec2 world) { Feed(engine::PointerPhase::Down, world); }
void BoardScene::MoveTo(engine::Vec2 world) { Feed(engine::PointerPhase::Move, world); }
void BoardScene::Release(engine::Vec2 world) { Feed(engine::PointerPhase::Up, world); }

void BoardScene::Tap(engine::Vec2 world) {
  const engine::Vec2 screen = camera->WorldToScreenPoint(world);
  // Both events are queued before the frame runs, so press and release arrive together.
  engine::InputOf(engine).Feed({engine::PointerPhase::Down, screen});
  engine::InputOf(engine).Feed({engine::PointerPhase::Up, screen});
  PlayFrames(1);
}

void BoardScene::Drag(engine::Vec2 from, engine::Vec2 to) {
  Press(from);
  constexpr int Steps = 4;
  // The moves land at 25, 50, 75 and 100 percent of the way, so the pointer is already at the
  // target when it is released. With press and release a drag takes six frames.
  for (int i = 1; i <= Steps; ++i) MoveTo(engine::Lerp(from, to, static_cast<float>(i) / Steps));
  Release(to);
}

void BoardScene::PlayFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Step(engine, FrameSeconds);
}

int BoardScene::LevelAt(int x, int y) const {
  const NodeComponent* node = board->GetNodeInGrid(x, y);
  return node != nullptr ? node->GetLevel() : -1;
}

bool BoardScene::IsBoxAt(int x, int y) const {
  const NodeComponent* node = board->GetNodeInGrid(x, y);
  return node != nullptr && node->IsBusy();
}

std::vector<std::vector<int>> BoardScene::Levels() const {
  // The outer index is the column, and -1 marks an empty slot, the same value LevelAt gives.
  std::vector<std::vector<int>> all(4, std::vector<int>(5, -1));
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) all[x][y] = LevelAt(x, y);
  }
  return all;
}

std::vector<std::vector<int>> BoardScene::SavedLevels() const {
  std::vector<std::vector<int>> all(4, std::vector<int>(5, -1));
  for (int x = 0; x < 4; ++x) {
    // Reads what was saved rather than what is on the board; comparing the result with Levels
    // shows whether a change was stored.
    for (int y = 0; y < 5; ++y) all[x][y] = PlayerData::LoadLevelItemStatic(x, y);
  }
  return all;
}

SlotIndex BoardScene::DropBox(int level) {
  // The board picks the slot itself, so it is found by comparing the free slots before and after.
  // If (0, 0), (1, 0) and (2, 0) were free and (1, 0) is missing afterwards, the box is in (1, 0).
  // A default SlotIndex means that no slot was taken.
  const std::vector<SlotIndex> before = board->FreeSlots();
  board->SetBoxReward(level);
  Settle();
  const std::vector<SlotIndex> after = board->FreeSlots();
  for (const SlotIndex& slot : before) {
    bool stillFree = false;
    for (const SlotIndex& free : after) stillFree = stillFree || free == slot;
    if (!stillFree) return slot;
  }
  return {};
}

void BoardScene::PlacePlane(int level, int x, int y) {
  board->SetBaseItemGrid(planes.GetDataItemWithLevel(level), x, y);
  // Placing the plane and taking the slot out of the free ones are separate calls; without the
  // second, a later box could be dropped on the plane.
  board->SetUnFreeIndexGrid(x, y);
  Settle();
}

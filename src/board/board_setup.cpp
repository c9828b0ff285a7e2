/*
 * Turns the game's tables and a set of measurements into the board's pools, the application's
 * table views and the objects of the scene. SetUpBoard creates the grid centre, the delete area
 * and the death zone first, because the GameManager it makes last is given pointers to them.
 * GameManager reads these fields in its Start, so they have to be filled before that runs. The
 * pools, the cell template and the board keep pointers into GameTables, which must therefore
 * outlive them all.
 */
#include "board/board_setup.h"

#include <string>

#include "board/board_art.h"
#include "board/board_prefabs.h"
#include "board/game_manager.h"
#include "board/game_tables.h"
#include "board/table_views.h"
#include "board/trigger_collider.h"
#include "combat/combat_prefabs.h"
#include "engine/collider.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/scene_setup.h"
#include "foundation/tag_enums.h"

namespace {

using engine::Vec2;
using PoolId = PoolEnums::PoolId;

// Four columns of 2.1 with three gaps of 0.3 take 9.3 units, which leaves about 1 unit free on
// either side of the 11.25 unit view. The slot positions are at x -3.6, -1.2, 1.2 and 3.6.
constexpr int GridColumns = 4;
constexpr int GridRows = 5;
constexpr Vec2 SlotSize{2.1f, 1.8f};
constexpr float SlotGap = 0.3f;
constexpr Vec2 GridCentre{0.0f, -3.45f};
// A slot takes presses from its gap below its centre up to a slot height above it; its pictures are
// raised by a quarter slot so that a press on what the player sees picks it.
constexpr Vec2 SlotArtRaise{0.0f, SlotSize.y * 0.25f};
constexpr Vec2 PlaneSize{1.75f, 1.75f};
// 0.45 + 1.75 × 0.45 = 1.2375 above the slot position, a little under the picture's top edge at
// 0.45 + 0.875 = 1.325. A change of the plane's size or of the raise moves it along.
constexpr Vec2 PlaneMuzzle{0.0f, SlotArtRaise.y + PlaneSize.y * 0.45f};  // the nose
constexpr Vec2 BoxSize{1.45f, 1.45f};
// 37 pixels across, room for two 18-pixel bold digits.
constexpr Vec2 PlaneBadgeSize{0.78f, 0.78f};
// With half a badge of 0.39, the badge reaches 1.11 left and 0.93 up from the background's centre,
// so it hangs 0.06 and 0.03 over the slot's corner, well inside the 0.3 gap.
constexpr Vec2 PlaneBadgeOffset{-0.72f, 0.54f};
constexpr int BadgeTextSize = 18;
// Covers y -9.8 to -8.4. The lowest row of a full grid takes presses down to -7.65 - 0.3 = -7.95,
// so a point in this area belongs to no slot.
constexpr Vec2 DeleteAreaCentre{3.9f, -9.1f};
constexpr Vec2 DeleteAreaSize{2.4f, 1.4f};
// Above the top row's pictures (a quarter slot raised, half a slot high: 1.35 above the slot
// position), with the zone's own half height and a little air between.
constexpr float DeathZoneAboveTopRow = 1.6f;
constexpr Vec2 DeathZoneSize{12.0f, 0.4f};

// Copies made when the scene is built.
struct BoardPoolSizes {
  static constexpr int PlanesPerLevel = 2;
  static constexpr int Boxes = 4;
};

// The views the application controller reads the board's tables through.
struct ApplicationViews {
  LevelTableView levels;
  RandomRewardView rewardBoxes;
  RandomRewardView touchBoxes;
  RewardIconView rewardIcons;
};

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const char* art, Vec2 size, int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.art.Set(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

}  // namespace

std::vector<PoolRegister::PoolData> BoardPools(const GameTables& tables) {
  std::vector<PoolRegister::PoolData> pools;
  // One pool for each row of the plane table, since a plane prefab carries a fixed picture. A
  // row's ItemPoolId is also what GameManager::SetBaseItemGrid asks for, so the two stay matched
  // through the table.
  for (const ItemNodeData& plane : tables.ItemNodes.ItemNodeDatas()) {
    const PlaneLook look{
        .art = std::string(tables.ItemImages.GetIcon(plane.Level)), .size = PlaneSize, .artOffset = SlotArtRaise};
    pools.push_back(
        {plane.ItemPoolId, ArmedPlanePrefab(PlanePrefab(look), PlaneMuzzle), BoardPoolSizes::PlanesPerLevel, true});
  }
  // Boxes of every kind share this pool, because their picture is chosen when a box is used.
  pools.push_back({PoolId::BaseItemBox,
                   BoxPrefab({.size = BoxSize, .artOffset = SlotArtRaise, .boxes = &tables.BoxImages}),
                   BoardPoolSizes::Boxes, true});
  return pools;
}

ApplicationTables BoardTablesForApplication(SceneSetup& scene) {
  const GameTables& tables = scene.Tables<GameTables>();
  // The views must live in the scene and not on the stack, as the returned struct holds pointers
  // to them.
  const ApplicationViews& views = scene.Keep<ApplicationViews>([&tables] {
    return ApplicationViews{.levels = LevelTableView(tables.Levels),
                            .rewardBoxes = RandomRewardView(tables.RewardBoxOdds),
                            .touchBoxes = RandomRewardView(tables.TouchBoxOdds),
                            .rewardIcons = RewardIconView(tables.RewardIcons)};
  });
  return {.LevelData_ = &views.levels,
          .ItemNodeGroupData_ = &tables.ItemNodes,
          .Unit_ = nullptr,
          .RandomReward_ = &views.rewardBoxes,
          .RandomTouchBox_ = &views.touchBoxes,
          .RewardIcon_ = &views.rewardIcons};
}

void SetUpBoard(SceneSetup& scene) {
  engine::Engine& engine = scene.engine();
  const GameTables& tables = scene.Tables<GameTables>();
  // Serves twice: its position is the centre of the layout, and the cells are created as its
  // children.
  engine::GameObject& centre = engine::CreateObject(engine, "Grid Centre");
  centre.transform().SetPosition(GridCentre);

  engine::GameObject& deleteArea = engine::CreateObject(engine, "Delete Area");
  deleteArea.transform().SetPosition(DeleteAreaCentre);
  // The sprite is more than decoration: GameManager::InitParameters takes the width and height of
  // the delete area from its size and scale.
  engine::SpriteRenderer& deleteImage =
      AddSprite(deleteArea, BoardArt::DeleteArea, DeleteAreaSize, BoardSortingOrder::Cell);

  engine::GameObject& deathZone = engine::CreateObject(engine, "Death Zone");
  deathZone.SetTag(std::string(TagEnums::GetKey(TagEnums::TagId::DeathBox)));
  // The board places it above its top row when it lays the rows out.
  deathZone.transform().SetPosition({0.0f, GridCentre.y + DeathZoneAboveTopRow});
  deathZone.AddComponent<engine::BoxCollider>(DeathZoneSize).isTrigger = true;
  auto& trigger = deathZone.AddComponent<TriggerCollider>();
  // The line is drawn 0.16 high, thinner than the 0.4 high collider that does the detecting.
  AddSprite(deathZone, BoardArt::DeathLine, {DeathZoneSize.x, 0.16f}, BoardSortingOrder::Cell);

  auto& board = engine::CreateObject(engine, "Board").AddComponent<GameManager>();
  board.TransformNode_ = CellPrefab({.size = SlotSize,
                                     .artOffset = SlotArtRaise,
                                     .background = BoardArt::Cell,
                                     .outline = BoardArt::CellOutline,
                                     .iconBack = BoardArt::CellAway,
                                     .ghostSize = PlaneSize,
                                     .badgeSize = PlaneBadgeSize,
                                     .badgeOffset = PlaneBadgeOffset,
                                     .badgeTextSize = BadgeTextSize,
                                     .planeImages = &tables.ItemImages,
                                     .badges = &tables.NumberIcons});
  // GameManager copies the grid's measurements into its layout once, in Start; a later change of
  // these fields does not move the slots.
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
  board.DeathZoneAboveTopRow_ = DeathZoneAboveTopRow;
  // These two replace the limits GameManager would otherwise take from the camera: 3.275 instead
  // of a half width of 5.625, and 8 instead of a top of 10.
  board.FieldHalfWidth_ = EnemyField::HalfWidth;
  board.FieldTop_ = EnemyField::Top;
}

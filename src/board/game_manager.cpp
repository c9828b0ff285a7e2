/*
 * Keeps the board's state: which occupant stands in which slot, which cells are open and which
 * slots are free. Start builds it in steps that depend on each other, from empty arrays through
 * cells and open slots to the saved planes. After that, changes to a slot go through
 * SetNodeInGrid, which updates the occupant array, the cell's display and the saved level
 * together. The list of free slots is separate, and callers must keep it in step themselves.
 * Arrays are indexed by column, then row, and cover the full grid, while the layout knows how many
 * rows are in use.
 */
#include "board/game_manager.h"

#include <algorithm>

#include "board/item_node_group_data.h"
#include "board/level_data.h"
#include "board/node_component.h"
#include "board/node_grid.h"
#include "board/trigger_collider.h"
#include "combat/earning_manager.h"
#include "combat/pool_extension.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/transform.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "foundation/tag_enums.h"
#include "foundation/vector.h"
#include "offline/offline_manager.h"
#include "ui/sound_manager_extension.h"
#include "ui/tutorial_manager_extension.h"

void GameManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  // Without a centre the board's own object takes its place, so that Start and InitGrids can use
  // the pointer untested.
  if (TransformStartPosition_ == nullptr) TransformStartPosition_ = &gameObject();
}

// The order of the calls matters. The arrays must exist before the cells are stored, and the cells
// before InstanceBase opens them. InitFreeList lists every open slot while the board is still
// empty, LoadBase then strikes out those it fills, and only after that may owed boxes be dropped,
// or they could land on a saved plane's slot.
void GameManager::Start() {
  if (!IsInstance()) return;
  Layout_.MaxColumn = MaxColumn_;
  Layout_.MaxRow = MaxRow_;
  Layout_.WidthOffset = WidthOffset_;
  Layout_.HeightOffset = HeightOffset_;
  Layout_.DistanceOffset = DistanceOffset_;
  Layout_.DefaultPosition = TransformStartPosition_->transform().position();
  if (engine::Camera* camera = engine::Camera::main()) {
    MainCamera_ = camera->gameObject().ref();
  } else {
    engine::LogWarning("GameManager found no camera: touches are ignored");
  }
  IsReady_ = true;
  IsTouchReady_ = true;
  IsInteractGame_ = true;
  InitNodes();
  InitGrids();
  InitParameters();
  InstanceBase();
  InitFreeList();
  LoadBase();
  DropOwedRewardBoxes();
  ApplicationManager* application = ApplicationManager::Instance;
  // Checked after the drop, so the player is told only of boxes that are still owed.
  if (PlayerData::OwedRewardBoxes > 0 && application != nullptr) {
    application->AlertBoxesWait(PlayerData::OwedRewardBoxes);
  }
  LoadRevenueOffline();
  SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, false);
  RegisterAction();
  if (!TutorialManagerExtension::IsTutorialCompleted(this, TutorialEnums::TutorialId::HowToPlayGame)) {
    TutorialManagerExtension::ExecuteTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
  }
  ApplicationManager::IsGameReady = true;
}

void GameManager::OnDestroy() {
  if (IsInstance()) PlayerData::SaveTotalTimeMultiRewardCoins();
  Singleton::OnDestroy();
}

// Once the saved planes earn again: the time away is paid at what the board earns now.
void GameManager::LoadRevenueOffline() {
  OfflineManager* offline = OfflineManager::InstanceAwake();
  EarningManager* earning = EarningManager::InstanceAwake();
  if (offline != nullptr && earning != nullptr) offline->EnableOfflineProfit(earning->ProfitPerSec(), earning->ProfitUnit());
}

void GameManager::InitNodes() {
  // Sized for the full grid, not for the rows in use, so that opening a row later needs no
  // resizing and leaves the pointers in place. A negative count is taken as 0.
  const auto columns = static_cast<std::size_t>(std::max(MaxColumn_, 0));
  const auto rows = static_cast<std::size_t>(std::max(MaxRow_, 0));
  ItemNode_.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
  GridNode_.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
  INodeGrids_.assign(columns, std::vector<INodeGrid*>(rows, nullptr));
}

void GameManager::InitGrids() {
  if (!TransformNode_) {
    engine::LogError("GameManager has no cell template: the board shows no slots");
    return;
  }
  // Cells are made for closed slots too, 20 for a 4 x 5 grid, and all start disabled; InstanceBase
  // enables the open ones.
  for (int x = 0; x < MaxColumn_; ++x) {
    for (int y = 0; y < MaxRow_; ++y) {
      engine::GameObject& cell = engine::Instantiate(engine(), TransformNode_, &TransformStartPosition_->transform());
      NodeComponent* node = cell.GetComponent<NodeComponent>();
      auto* grid = dynamic_cast<INodeGrid*>(node);
      if (grid == nullptr) {
        engine::LogError("GameManager: the cell template has no cell behaviour");
        engine::Destroy(cell);
        continue;
      }
      // Provisional: the rows and columns in use are not known yet; InstanceBase lays the cells out.
      node->Init(nullptr).SetIndex(x, y).SetPosition(GetPositionWithIndex(x, y)).SetEnable();
      // Both arrays are filled together, so an entry in INodeGrids_ means there is one in
      // GridNode_ too. InstanceBase relies on this and tests only the first. A cell that failed
      // leaves null in both.
      INodeGrids_[x][y] = grid;
      GridNode_[x][y] = node;
      grid->DisableLevel();
      grid->DisableIconBack();
      grid->Disable();
    }
  }
}

void GameManager::InitParameters() {
  if (transform_delete_house != nullptr) {
    transform_delete = &transform_delete_house->gameObject();
    // The sprite's size is in its own units, so the scale of the object and its parents has to be
    // multiplied in to get world units.
    const engine::Vec2 scale = transform_delete->transform().lossyScale();
    height_delete_house = transform_delete_house->size.y * scale.y;
    width_delete_house = transform_delete_house->size.x * scale.x;
    position_delete_house = transform_delete->transform().position();
  }
  if (const engine::GameObject* camera = engine::Resolve(engine(), MainCamera_)) {
    const engine::Camera& view = *camera->GetComponent<engine::Camera>();
    YPosition_Range_Camera = view.orthographicSize;
    // The orthographic size is half the height of the view: 10 on a 540 x 960 screen gives a half
    // width of 0.5625 × 10 = 5.625.
    XPosition_Range_Camera = view.aspect() * view.orthographicSize;
  }
  // Must follow the camera block, whose results it overrides. A FieldTop_ of 0 means not set and
  // keeps the camera's limit, as does a FieldHalfWidth_ of 0 or less.
  YPosition_Field_Top = FieldTop_ != 0.0f ? FieldTop_ : YPosition_Range_Camera;
  if (FieldHalfWidth_ > 0.0f) XPosition_Range_Camera = FieldHalfWidth_;
  tag_enemy = std::string(TagEnums::GetKey(TagEnums::TagId::Enemy));
  Is_game_over_loading = false;
}

// Opens the slots the player's level allows and places everything again, because the rows in use
// are centred. With 9 slots in 4 columns, two full rows leave one slot over, so a third row is
// used: row 0 goes from y -2.4 to -1.35, and occupants must move with their cells. Without a level
// table the count is 0, which opens the minimum of 4. During Start there are no occupants yet, so
// moving them matters on later calls.
void GameManager::InstanceBase() {
  const int maxItem = LevelData_ != nullptr ? LevelData_->GetMaxItemWithLevel(PlayerData::Level) : 0;
  Layout_.Open(maxItem);
  ForEachOpenSlot([this](int x, int y) {
    INodeGrid* cell = INodeGrids_[x][y];
    if (cell == nullptr) return;
    cell->Enable();
    const engine::Vec2 position = GetPositionWithIndex(x, y);
    if (NodeComponent* node = ItemNode_[x][y]) node->SetPosition(position);
    GridNode_[x][y]->SetPosition(position);
  });
  PlaceDeathZone();
}

// Opening a row moves every row up, so the zone follows the top row: an enemy must never reach a
// slot before it reaches the zone.
void GameManager::PlaceDeathZone() {
  // An offset of 0 leaves the zone where the scene put it.
  if (trigger_collider_box_death == nullptr || DeathZoneAboveTopRow_ == 0.0f) return;
  engine::Transform& zone = trigger_collider_box_death->transform();
  // With three rows in use this gives -1.35 + 1.6 = 0.25. The x is kept.
  zone.SetPosition({zone.position().x, GetPositionWithIndex(0, 0).y + DeathZoneAboveTopRow_});
}

// Rebuilds the list from ItemNode_ alone. A slot that was handed out by GetFreeIndexGrid but has
// no occupant yet is therefore listed again.
void GameManager::InitFreeList() {
  FreeIndexXColumn_.clear();
  FreeIndexYColumn_.clear();
  ForEachOpenSlot([this](int x, int y) {
    if (ItemNode_[x][y] == nullptr) SetFreeIndexGrid(x, y);
  });
}

void GameManager::UpdateFreeList() {
  InitFreeList();
  DropOwedRewardBoxes();
}

void GameManager::LoadBase() {
  if (ItemNodeGroupData_ == nullptr) {
    engine::LogError("GameManager has no plane table: the saved planes stay off the board");
    return;
  }
  ForEachOpenSlot([this](int x, int y) {
    // -1 marks an empty slot, the same value SetNodeInGrid saves when an occupant leaves.
    const int level = PlayerData::LoadLevelItemStatic(x, y);
    if (level == -1) return;
    // The table's fallback row would put a plane the player never had in the slot.
    const ItemNodeData* data = ItemNodeGroupData_->GetDataItemWithLevel(level);
    if (data == nullptr || data->Level != level) {
      // Returning here leaves the saved level as it is and the slot in the free list.
      engine::LogWarning("The plane table has no level {0} for the saved slot {1},{2}: the slot stays empty", level, x, y);
      return;
    }
    // SetBaseItemGrid does not touch the free list, so the slot is struck out here, and only if a
    // plane really came.
    if (SetBaseItemGrid(data, x, y) != nullptr) SetUnFreeIndexGrid(x, y);
  });
}

SlotIndex GameManager::GetIndexWithPosition(engine::Vec2 position) const {
  return {GetIndexXWithPositionX(position.x), GetIndexYWithPositionY(position.y)};
}

// Tests against the arrays, which cover the full grid, so it also answers for rows not in use.
// GetNodeInGrid adds that limit.
bool GameManager::IsExistsNodeInGrid(int xColumn, int yRow) const {
  if (xColumn < 0 || yRow < 0 || xColumn >= static_cast<int>(ItemNode_.size())) return false;
  const auto& column = ItemNode_[xColumn];
  return yRow < static_cast<int>(column.size()) && column[yRow] != nullptr;
}

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const {
  if (IsOutOfGrid(xColumn, yRow) || !IsExistsNodeInGrid(xColumn, yRow)) return nullptr;
  return ItemNode_[xColumn][yRow];
}

// Gives cells of closed rows as well, unlike CellInGrid. The test for an empty array covers calls
// made before InitNodes.
NodeComponent* GameManager::GetGridInSlot(int xColumn, int yRow) const {
  if (xColumn < 0 || yRow < 0 || xColumn >= MaxColumn_ || yRow >= MaxRow_ || GridNode_.empty()) return nullptr;
  return GridNode_[xColumn][yRow];
}

// Null for a slot outside the rows in use, before the arrays are built, or where the cell could
// not be made. The setters below rely on it to ignore such slots.
INodeGrid* GameManager::CellInGrid(int xColumn, int yRow) const {
  if (IsOutOfGrid(xColumn, yRow) || xColumn >= static_cast<int>(INodeGrids_.size()) ||
      yRow >= static_cast<int>(INodeGrids_[xColumn].size())) {
    return nullptr;
  }
  return INodeGrids_[xColumn][yRow];
}

// Picks a free slot at random and takes it off the list, so that two calls in a row do not give
// the same slot. The caller has to fill it or hand it back with SetFreeIndexGrid. With no free
// slot the result is (-1, -1).
SlotIndex GameManager::GetFreeIndexGrid() {
  FreeIndex_ = {};
  if (!FreeIndexXColumn_.empty()) {
    const int r = random().Range(0, static_cast<int>(FreeIndexXColumn_.size()));
    FreeIndex_ = {FreeIndexXColumn_[r], FreeIndexYColumn_[r]};
    // The same position is erased from both lists, since a column and its row are paired only by
    // their place.
    FreeIndexXColumn_.erase(FreeIndexXColumn_.begin() + r);
    FreeIndexYColumn_.erase(FreeIndexYColumn_.begin() + r);
  }
  return FreeIndex_;
}

// The slot must not be listed already: duplicates are not checked, and SetUnFreeIndexGrid removes
// just the first match.
void GameManager::SetFreeIndexGrid(int xColumn, int yRow) {
  FreeIndexXColumn_.push_back(xColumn);
  FreeIndexYColumn_.push_back(yRow);
}

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) {
  for (std::size_t i = 0; i < FreeIndexXColumn_.size(); ++i) {
    if (FreeIndexXColumn_[i] == xColumn && FreeIndexYColumn_[i] == yRow) {
      FreeIndexXColumn_.erase(FreeIndexXColumn_.begin() + static_cast<std::ptrdiff_t>(i));
      FreeIndexYColumn_.erase(FreeIndexYColumn_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

std::vector<SlotIndex> GameManager::FreeSlots() const {
  std::vector<SlotIndex> slots;
  for (std::size_t i = 0; i < FreeIndexXColumn_.size(); ++i)
    slots.push_back({FreeIndexXColumn_[i], FreeIndexYColumn_[i]});
  return slots;
}

// Puts node in the slot, or empties it when node is null. The former occupant is only forgotten,
// so returning it to its pool is up to the caller, as is the free list. A box is saved by its
// level like a plane, so LoadBase brings it back as an opened plane.
void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
  if (xColumn < 0 || yRow < 0 || xColumn >= static_cast<int>(ItemNode_.size()) ||
      yRow >= static_cast<int>(ItemNode_[xColumn].size())) {
    return;
  }
  ItemNode_[xColumn][yRow] = node;
  // Needs no bounds check of its own, as InitNodes gives both arrays the same size.
  INodeGrid* cell = INodeGrids_[xColumn][yRow];
  int savedLevel = -1;
  if (node == nullptr) {
    if (cell != nullptr) {
      cell->SetInfo(-1, -1);
      cell->DisableLevel();
    }
  } else {
    savedLevel = node->GetLevel();
    if (cell != nullptr) {
      cell->SetInfo(node->GetId(), savedLevel);
      cell->SetState(node->IsUnbox());
      if (node->IsUnbox()) {
        cell->EnableLevel(savedLevel);
      } else {
        cell->DisableLevel();  // a box shows no badge
      }
    }
  }
  PlayerData::SaveItemStatic(savedLevel, xColumn, yRow);
}

// Takes a plane from the pool and makes it the slot's occupant, replacing what the arrays held
// there. On failure it returns null, leaves the slot and the save untouched, and onCompleted is
// not passed on.
NodeComponent* GameManager::SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow,
                                            std::function<void()> onCompleted) {
  if (itemNodeData == nullptr) return nullptr;
  engine::GameObject* plane = PoolExtension::GetPool(itemNodeData->ItemPoolId, true);
  NodeComponent* node = plane != nullptr ? plane->GetComponent<NodeComponent>() : nullptr;
  if (node == nullptr) {
    engine::LogError("GameManager: pool {0} gave no plane for slot ({1}, {2})",
                     PoolEnums::GetName(itemNodeData->ItemPoolId), xColumn, yRow);
    // The object did come from the pool, so it goes back there instead of being left in the scene.
    if (plane != nullptr) PoolExtension::SetPool(itemNodeData->ItemPoolId, *plane);
    return nullptr;
  }
  node->SetIndex(xColumn, yRow)
      .SetPosition(GetPositionWithIndex(xColumn, yRow))
      .SetBusy(false)
      .Init(itemNodeData)
      .SetEnable();
  // Has to come before SetNodeInGrid, which reads IsUnbox to decide on the badge, and reads the id
  // and level that belong to the data given to Init.
  node->SetUnbox(true);
  SetNodeInGrid(xColumn, yRow, node);
  SetStateInGrid(xColumn, yRow, true);
  FxAppear(*plane, std::move(onCompleted));
  return node;
}

void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
  if (INodeGrid* cell = CellInGrid(xColumn, yRow)) cell->SetState(isActive);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key) {
  if (INodeGrid* cell = CellInGrid(xColumn, yRow)) cell->EnableIconItem(level, key);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
  if (INodeGrid* cell = CellInGrid(xColumn, yRow)) cell->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
  if (INodeGrid* cell = CellInGrid(xColumn, yRow)) cell->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
  if (INodeGrid* cell = CellInGrid(xColumn, yRow)) cell->DisableIconBack();
}

void GameManager::EnableOutlineSelected(int instanceId, int level) {
  // Set before the test, so the flag is true even when the level is too high or interaction is off
  // and no cell is asked.
  IsEnableOutline_ = true;
  if (level > MaxMergeLevel || !IsInteractGame_) return;
  ForEachOpenSlot([&](int x, int y) {
    if (INodeGrid* cell = INodeGrids_[x][y]) cell->EnableOutline(instanceId, level);
  });
}

void GameManager::DisableOutlineSelected() {
  ForEachOpenSlot([this](int x, int y) {
    if (INodeGrid* cell = INodeGrids_[x][y]) cell->DisableOutline();
  });
  IsEnableOutline_ = false;
}

// Gives the position of the cell, not of the occupant, because a box still falling can be up to 3
// units above its slot. If nothing is busy the result is Vector3Null, which callers must test for.
engine::Vec2 GameManager::GetPositionBusyItemNode() const {
  engine::Vec2 found{Vector::Vector3Null.x, Vector::Vector3Null.y};
  // The visit goes over all occupants, so this flag makes it keep the first match.
  bool done = false;
  ForEachOccupant([&](const NodeComponent& node, int x, int y) {
    if (done || !node.IsBusy() || GridNode_[x][y] == nullptr) return;
    found = GridNode_[x][y]->GetPosition();
    done = true;
  });
  return found;
}

// Finds two idle occupants of the same level and returns their positions, or an empty list, so the
// size is 0 or 2. With idle planes of levels 3, 5 and 3, it gives the first and the third. If one
// of the level 3 planes is busy, there is no pair.
std::vector<engine::Vec2> GameManager::GetRandomFreeToUseItemNode() const {
  std::vector<engine::Vec2> pair;
  ForEachOccupant([&](const NodeComponent& a, int, int) {
    if (!pair.empty() || a.IsBusy()) return;
    ForEachOccupant([&](const NodeComponent& b, int, int) {
      // The comparison of ids keeps a plane from being paired with itself.
      if (!pair.empty() || b.IsBusy() || b.GetId() == a.GetId() || b.GetLevel() != a.GetLevel()) return;
      pair = {a.GetPosition(), b.GetPosition()};
    });
  });
  return pair;
}

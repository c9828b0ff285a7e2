#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_layout.h"
#include "engine/event.h"
#include "engine/object_ref.h"
#include "engine/prefab.h"
#include "engine/subscription.h"
#include "engine/vec2.h"
#include "foundation/box_enums.h"
#include "foundation/singleton.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Payload;
class Routine;
class SpriteRenderer;
}  // namespace engine
class BasePlaneMoving;
class INodeGrid;
class ItemNodeGroupData;
class LevelData;
class NodeComponent;
class TriggerCollider;
struct ItemNodeData;

// The merge board: a grid of slots, each with a cell and at most one occupant (a plane or a box).
// It opens the slots of the player's level, restores and saves every slot's plane level, keeps the
// list of empty open slots that boxes drop into, and turns the pointer into taps and drags: a drag
// merges two planes of a level into the next one, swaps two planes, moves a plane to an empty slot,
// deletes it in the delete area or sends it back. It also loses and starts waves, and lends its
// small effects to the rest of the game.
//
// The occupants belong to their pools and are only referenced; the cells are the board's own.
// Managers of other features that the scene lacks are skipped where the board would call them: the
// HUD's banners and counters, the guided first game, the unlock panel, the bonus drop, the enemies,
// the earnings, the ads and the backend (each call site says which call waits for which feature).
class GameManager final : public Singleton<GameManager> {
 public:
  static constexpr float DragThreshold = 0.1f;     // world units a press travels before it is a drag
  static constexpr int MaxMergeLevel = 29;         // the highest level that still merges (into 30)
  static constexpr double GameOverPenalty = 0.02;  // share of the coins a lost wave costs

  // Scene data, set before the board starts.
  engine::Prefab TransformNode_;                          // a template despite its name: the cell, copied per slot
  engine::GameObject* TransformStartPosition_ = nullptr;  // parent of the cells; its position is the grid centre
  int MaxRow_ = 0;                                        // rows of the full grid
  int MaxColumn_ = 0;                                     // columns of the full grid
  float DistanceOffset_ = 0.0f;                           // gap between slots, world units
  float WidthOffset_ = 0.0f;                              // slot width, world units
  float HeightOffset_ = 0.0f;                             // slot height, world units
  const ItemNodeGroupData* ItemNodeGroupData_ = nullptr;  // plane data by level
  const LevelData* LevelData_ = nullptr;                  // open slots by player level
  // A sprite despite its name: the delete area's image; its size times its object's scale is the
  // area that deletes.
  engine::SpriteRenderer* transform_delete_house = nullptr;
  TriggerCollider* trigger_collider_box_death = nullptr;  // the zone enemies must not reach
  // How far above the top row's slot position the death zone is kept, world units, whatever rows
  // are open; 0 leaves it where the scene put it.
  float DeathZoneAboveTopRow_ = 0.0f;
  // The part of the view the enemies' centres keep to, world units, where the HUD leaves the field
  // free: enemies turn at x = +-FieldHalfWidth_ and can be hit below y = FieldTop_. 0 takes the
  // camera's view.
  float FieldHalfWidth_ = 0.0f;
  float FieldTop_ = 0.0f;

  // Raised with the round as text when the next wave starts.
  engine::Event<const std::string&> OnEnableNextGame;

  // Takes the singleton; a board without a grid-centre object centres the grid on itself.
  void Awake() override;
  // Builds the grid, opens the slots, restores the saved planes and registers the listeners.
  void Start() override;
  // The touch handler.
  void Update() override;
  // Moves the dragged plane to the finger once the frame's input is handled.
  void LateUpdate() override;
  // Saves the multi-reward time.
  void OnDestroy() override;

  // ---- Slots ----
  // Opens the slots of the player's level (at least 4) and lays out the open cells and occupants,
  // with the death zone above the top row.
  void InstanceBase();
  // Rebuilds the free list from the open slots that are empty now, then drops owed reward boxes
  // into them.
  void UpdateFreeList();
  // The world position of slot (x, y).
  engine::Vec2 GetPositionWithIndex(int xColumn, int yRow) const { return Layout_.GetPositionWithIndex(xColumn, yRow); }
  engine::Vec2 GetPositionWithIndex(SlotIndex slot) const { return GetPositionWithIndex(slot.x, slot.y); }
  // The column and the row of a world point (BoardLayout's rules); -1 before the grid.
  int GetIndexXWithPositionX(float positionX) const { return Layout_.GetIndexXWithPositionX(positionX); }
  int GetIndexYWithPositionY(float positionY) const { return Layout_.GetIndexYWithPositionY(positionY); }
  // The slot a world point belongs to (each coordinate -1 before the grid).
  SlotIndex GetIndexWithPosition(engine::Vec2 position) const;
  // Outside the columns and rows in use; beyond the open slots; holding an occupant.
  bool IsOutOfGrid(int xColumn, int yRow) const { return Layout_.IsOutOfGrid(xColumn, yRow); }
  bool IsOutOfMaxBase(int xColumn, int yRow) const { return Layout_.IsOutOfMaxBase(xColumn, yRow); }
  bool IsExistsNodeInGrid(int xColumn, int yRow) const;
  // The occupant of a slot in the grid in use, or nullptr.
  NodeComponent* GetNodeInGrid(int xColumn, int yRow) const;
  NodeComponent* GetNodeInGrid(SlotIndex slot) const { return GetNodeInGrid(slot.x, slot.y); }
  // The cell of any slot of the full grid, or nullptr.
  NodeComponent* GetGridInSlot(int xColumn, int yRow) const;
  // Columns and rows in use, and the number of open slots.
  int Column() const { return Layout_.Column; }
  int Row() const { return Layout_.Row; }
  int MaxNodeActive() const { return Layout_.MaxNodeActive; }

  // ---- Free list: the only source of slots for new boxes ----
  // Takes a random empty open slot off the list; (-1, -1) when there is none.
  SlotIndex GetFreeIndexGrid();
  // Lists a slot as empty (a slot already listed is listed twice).
  void SetFreeIndexGrid(int xColumn, int yRow);
  // Takes the first listing of a slot off the list, if any.
  void SetUnFreeIndexGrid(int xColumn, int yRow);
  // True when a box could be placed.
  bool IsFreeIndexGrid() const { return !FreeIndexXColumn_.empty(); }
  int FreeSlotCount() const { return static_cast<int>(FreeIndexXColumn_.size()); }
  // The empty open slots, in listing order.
  std::vector<SlotIndex> FreeSlots() const;

  // ---- Placement ----
  // Sets a slot's occupant (nullptr: empty), updates its cell and saves its plane level. The cell
  // takes merge hints while it holds an opened plane: a box is no merge target, whatever plane it
  // holds, until it is opened.
  void SetNodeInGrid(int xColumn, int yRow, NodeComponent* node);
  // Places a plane of data's level in the slot with its appear effect; onCompleted runs when the
  // plane has grown to full size. The free list is the caller's. Returns the plane, or nullptr (with
  // a log line, and nothing changed) when the level's pool gives none.
  NodeComponent* SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow,
                                 std::function<void()> onCompleted = {});
  // Whether the slot's cell takes merge hints.
  void SetStateInGrid(int xColumn, int yRow, bool isActive);

  // ---- Cell display; slots outside the grid in use are ignored ----
  // The ghost of a dragged plane of level, and the plane-away marker, on or off.
  void SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key);
  void SetDisableNodeIconItem(int xColumn, int yRow);
  void SetEnableNodeIconBack(int xColumn, int yRow);
  void SetDisableNodeIconBack(int xColumn, int yRow);
  // Lights the outline of every open slot holding another plane of this level that a drop would
  // merge with: none above MaxMergeLevel, none while merges are off, never a box.
  void EnableOutlineSelected(int instanceId, int level);
  // Puts every open slot's outline out.
  void DisableOutlineSelected();

  // ---- Queries of other features ----
  // The cell position of the first unopened box, or Vector::Vector3Null's x and y.
  engine::Vec2 GetPositionBusyItemNode() const;
  // The positions of the first two planes (in slot order) that can merge, or an empty list.
  std::vector<engine::Vec2> GetRandomFreeToUseItemNode() const;
  // Row 0 carries the weapons.
  bool IsBaseActiveWeapon(int row) const { return row == 0; }
  // Beyond the field's sides (FieldHalfWidth_) and below the camera's view (world units).
  bool IsOutSiteLeft(float x) const { return x < -XPosition_Range_Camera; }
  bool IsOutSiteRight(float x) const { return x > XPosition_Range_Camera; }
  bool IsOutSiteDown(float y) const { return y < -YPosition_Range_Camera; }
  // Below the field's top (FieldTop_), where enemies can be hit.
  bool IsActiveGetHit(float y) const { return y < YPosition_Field_Top; }

  // ---- Input ----
  // Dialogs switch the board's touches off while they are open.
  void EnableTouch() { IsTouchReady_ = true; }
  void DisableTouch() { IsTouchReady_ = false; }
  // The board takes presses (no drop animation runs); touches are on; merges and swaps are allowed.
  bool IsReady() const { return IsReady_; }
  bool IsTouchReady() const { return IsTouchReady_; }
  bool IsInteractGame() const { return IsInteractGame_; }
  // The delete area is active (during a drag).
  bool IsDeleteAreaEnabled() const { return is_enable_delete_house; }
  // True when a world point lies strictly inside the delete area.
  bool IsDeleteItems(engine::Vec2 position);

  // ---- Boxes, unlocking, waves ----
  // Drop a box into a random free slot: a reward box, a tap box, or a shop box of item_level.
  // A full board places no tap or shop box (their callers refuse first); a reward box it has no
  // room for is owed (PlayerData::OwedRewardBoxes) and drops as soon as a slot frees.
  void SetRandomReward();
  void SetRandomTouchBoxReward();
  void SetBoxReward(int item_level);
  // Opens every box that has landed.
  void ForceUnlockAllBoxes();
  // Records a plane level reached for the first time.
  void SetUnlockHighItem(int level);
  // Pauses (false) or resumes (true) every plane's weapon.
  void RefreshStateShooter(bool state);
  // Starts the next wave; ignored while an end-of-wave sequence runs.
  void EnableNextGame();
  // Starts the lost-wave sequence; ignored while an end-of-wave sequence runs.
  void EnableGameOver();
  // True while an end-of-wave sequence runs.
  bool IsGameOverLoading() const { return Is_game_over_loading; }

  // ---- Effects; positions in world units ----
  // Shows the amount rising at position and adds it to the coins at once (saved by the next coin save).
  void FxDisplayEarnCoin(double profit_earn, int profit_unit_earn, engine::Vec2 position);
  // Flies coins from position to the coin counter, paying as they land, with a rising "+amount".
  void FxEarnCoin(double profit_earn, int profit_unit_earn, engine::Vec2 position);
  // A text that rises 1 unit over 0.5 s from position.
  void FxDisplayGold(engine::Vec2 position, std::string_view value);
  // A pulse: the object jumps to 1.3 times its size and settles back over 0.1 s.
  void FxTapNode(engine::GameObject& object, std::function<void()> onCompleted = {});
  // A short wobble of the object's scale (shop rows after an upgrade).
  void FxShakeScale(engine::GameObject& object);
  // A plane's moving copy flies back to the plane's slot (x, y) in 0.2 s, holding the board; there the
  // plane shows again, free, and the copy goes back to its pool.
  void SetItemBackToNode(int indexX, int indexY, BasePlaneMoving& basePlaneMoving, NodeComponent& nodeComponent);

 private:
  void InitNodes();
  void InitGrids();
  void InitParameters();
  void InitFreeList();
  void LoadBase();
  void PlaceDeathZone();
  // Offers the time away (OfflineManager) at the earnings the board starts with.
  void LoadRevenueOffline();
  // Subscribes the board's listeners, which go with the board.
  void RegisterAction();
  void OnStateInteractGame(const engine::Payload& payload);
  void OnRefreshUpgradeItemsEvent(const engine::Payload& payload);
  void OnRefreshUpgradeItems(int level);
  void OnRefreshUpgradeEquipment(const engine::Payload& payload);
  void TriggerColliderBoxDeathOnOnTriggerEnter(engine::Collider& other);

  template <class Visit>
  void ForEachSlotInUse(Visit visit) const;
  template <class Visit>
  void ForEachOpenSlot(Visit visit) const;
  template <class Visit>
  void ForEachOccupant(Visit visit) const;
  INodeGrid* CellInGrid(int xColumn, int yRow) const;

  // Touch handling (game_manager_touch.cpp).
  engine::Vec2 ConvertScreenTouchToPosition() const;
  bool IsPressOnUI() const;
  // True while the pressed occupant still stands in its slot.
  bool IsHeldNodeOnBoard() const;
  void Press();
  void Hold();
  void Release();
  void ResolveDrop(NodeComponent& dragged);
  void Merge(NodeComponent& dragged, NodeComponent& target);
  void OnMergeCompleted(NodeComponent& dragged, NodeComponent& target, SlotIndex slot);
  void Swap(NodeComponent& dragged, NodeComponent& target);
  void Delete(NodeComponent& dragged);
  void Return(NodeComponent& dragged);
  void Move(NodeComponent& dragged);
  void EnableDeleteHouse();
  void DisableDeleteHouse();

  // Each false, with nothing placed, when no slot is free or no box could be had.
  bool PlaceBox(int itemLevel, BoxEnums::BoxId boxId);
  bool PlaceRewardBox();
  // Drops owed reward boxes into the free slots, one box a slot, until either runs out. Called
  // wherever a slot may have freed: the board's start, a merge's end, a delete, new slots opened.
  void DropOwedRewardBoxes();
  engine::Routine Enumerator_Animation_EndGame();
  engine::Routine Enumerator_Animation_NextWave();

  // Effects inside the board (game_manager_effects.cpp).
  void FxMoveNode(engine::Vec2 position, engine::GameObject& object, std::function<void()> onCompleted);
  void FxPutNode(engine::GameObject& object, std::function<void()> onCompleted = {});
  void FxAppear(engine::GameObject& object, std::function<void()> onCompleted);
  void FxMergeTwo(engine::Vec2 position, engine::GameObject& target, engine::GameObject& dragged,
                  std::function<void()> onCompleted);
  void FXSunshine(engine::Vec2 position);
  void FxStarsExp(engine::Vec2 start, engine::Vec2 end, std::function<void()> onCompleted);

  // What the board asks of the HUD, each skipped without one (game_manager_hud.cpp): the coin and
  // experience anchors (the top-left corner of the field without a HUD), the reward-box note after
  // a slot may have freed, and routines that wait for the HUD's end-of-wave banners.
  engine::Vec2 HudCornerPosition() const;
  engine::Vec2 HudCoinsPosition() const;
  engine::Vec2 HudExpPosition() const;
  void RefreshHudRewardCondition() const;
  engine::Routine ShowNewWaveBanner();
  engine::Routine ShowGameOverBanner(double penalty);

  BoardLayout Layout_;
  engine::Vec2 SetPosition_{};     // the press point; during a drag the dragged plane's position
  engine::Vec2 DragPosition_{};    // the finger
  engine::Vec2 OffsetPosition_{};  // finger minus plane at the press
  engine::ObjectRef MainCamera_{};
  bool IsDrag_ = false;
  bool IsBeginDrag_ = false;
  bool IsReady_ = false;
  bool IsRenderDrag_ = false;
  bool IsTouchReady_ = false;
  bool IsNodeInBusy_ = false;
  bool IsEnableOutline_ = false;
  bool IsInteractGame_ = false;
  SlotIndex PreviousIndex_{};
  SlotIndex LastIndex_{};
  SlotIndex FreeIndex_{};
  std::vector<std::vector<NodeComponent*>> ItemNode_;  // [column][row]
  std::vector<std::vector<NodeComponent*>> GridNode_;
  std::vector<std::vector<INodeGrid*>> INodeGrids_;
  NodeComponent* NodeComponentInDrag_ = nullptr;
  NodeComponent* NodeComponentMerge_ = nullptr;
  std::vector<int> FreeIndexXColumn_;
  std::vector<int> FreeIndexYColumn_;
  engine::GameObject* TransformInDrag_ = nullptr;
  // The delete area ("house"), measured from transform_delete_house when the board starts;
  // transform_delete is its object, which pulses while a plane is dragged.
  float height_delete_house = 0.0f;
  float width_delete_house = 0.0f;
  engine::Vec2 position_delete_house{};
  engine::GameObject* transform_delete = nullptr;
  bool is_enable_delete_house = false;
  float YPosition_Range_Camera = 0.0f;  // the camera's half height
  float XPosition_Range_Camera = 0.0f;  // the field's half width
  float YPosition_Field_Top = 0.0f;
  std::string tag_enemy;
  bool Is_game_over_loading = false;
  // Last, so that the listeners go before anything they read.
  std::vector<engine::Subscription> Listeners_;
};

// Slot order throughout: columns outside, rows inside, over the columns and rows in use.
template <class Visit>
inline void GameManager::ForEachSlotInUse(Visit visit) const {
  const int columns = std::min(Layout_.Column, static_cast<int>(ItemNode_.size()));
  for (int x = 0; x < columns; ++x) {
    const int rows = std::min(Layout_.Row, static_cast<int>(ItemNode_[x].size()));
    for (int y = 0; y < rows; ++y) visit(x, y);
  }
}

template <class Visit>
inline void GameManager::ForEachOpenSlot(Visit visit) const {
  ForEachSlotInUse([&](int x, int y) {
    if (!Layout_.IsOutOfMaxBase(x, y)) visit(x, y);
  });
}

template <class Visit>
inline void GameManager::ForEachOccupant(Visit visit) const {
  ForEachSlotInUse([&](int x, int y) {
    if (NodeComponent* node = ItemNode_[x][y]) visit(*node, x, y);
  });
}

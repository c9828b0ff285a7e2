#pragma once

#include <deque>

#include "foundation/dialog.h"
#include "foundation/singleton.h"

class BulletDataGroup;
class DialogFrame;
class ItemNodeGroupData;
class ItemNodeImage;
class ItemShopDetail;
class ShareData;
class UIUnlockManager;

// The tables the unlock panel reads; shared read-only assets that outlive it. Any left empty shows
// an empty gauge, no picture or no reward instead.
struct UnlockTables {
  const ItemNodeGroupData* ItemNodeGroup = nullptr;
  const ItemNodeImage* ItemNodeImages = nullptr;
  const ::ItemShopDetail* ItemShopDetail = nullptr;
  const ::ShareData* ShareData = nullptr;
  const BulletDataGroup* Bullets = nullptr;
};

// The unlock panel (IDialog): the first time a merge makes a plane level never reached before, the
// panel presents the new plane (UIUnlockManager) with a coin reward (ShareData) doubled by a watched
// video. It waits for the screen to be free (DialogQueue); levels reached while it waits or shows
// are presented after it, one by one.
class UnlockManager final : public Singleton<UnlockManager>, public IDialog {
 public:
  UnlockManager(DialogFrame& frame, UIUnlockManager& view, UnlockTables tables)
      : Frame_(&frame), UiUnlockManager_(&view), ItemNodeGroup_(tables.ItemNodeGroup),
        ItemNodeImages_(tables.ItemNodeImages), ItemShopDetail_(tables.ItemShopDetail), ShareData_(tables.ShareData),
        Bullets_(tables.Bullets) {}

  // The board reached item_level for the first time: posts the ReachItems mission and presents it
  // when the screen is free.
  void UnlockItemLevel(int item_level);
  // Registers as the open dialog, shows the panel and plays the plane's entry.
  void EnableHud() override;
  // Hides it and gives the board back; the next level waiting follows.
  void DisableHud() override;
  // The video button: the double reward once a video was watched; a skipped one leaves the panel
  // open with the single reward.
  void DoubleReward();
  void OnCompleteDoubleRewardAd() { OnGetReward(2); }
  // Closes the panel and flies the reward times over to the coin counter.
  void OnGetReward(int time);

  // The plane level shown or about to be; 0 when none.
  int Level() const { return Level_; }
  int WaitingLevels() const { return static_cast<int>(PendingLevels_.size()); }
  UIUnlockManager& view() const { return *UiUnlockManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  void Present(int item_level);

  DialogFrame* Frame_;
  UIUnlockManager* UiUnlockManager_;
  const ItemNodeGroupData* ItemNodeGroup_;
  const ItemNodeImage* ItemNodeImages_;
  const ::ItemShopDetail* ItemShopDetail_;
  const ::ShareData* ShareData_;
  const BulletDataGroup* Bullets_;
  int Level_ = 0;
  bool IsRequested_ = false;
  std::deque<int> PendingLevels_;
};

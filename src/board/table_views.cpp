/*
 * Forwards the controller's table reads to the board's tables; nothing is cached, so each call
 * sees the table as it is then.
 */
#include "board/table_views.h"

#include "board/image_tables.h"
#include "board/level_data.h"
#include "board/random_reward.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"

int LevelTableView::GetExpWithLevel(int level) const { return Table_->GetExpWithLevel(level); }

int LevelTableView::GetMaxLevel() const { return Table_->GetMaxLevel(); }

int RandomRewardView::GetRandomItemLevel(int lastLevelUnlocked) const {
  // The random source is looked up at each draw instead of being stored, so the view keeps no tie
  // to one engine, but a draw needs an engine to be live.
  return Table_->GetRandomItemLevel(lastLevelUnlocked, engine::RandomOf(engine::LiveEngine()));
}

std::string_view RewardIconView::GetIcon(RewardEnums::RewardId id) const { return Table_->GetIcon(id); }

/*
 * Switches the visible parts of one slot's cell on and off. The stored occupant, the plane-away
 * flag and the active flag together decide whether a merge hint may light.
 */
#include "board/node_grid_component.h"

#include <charconv>
#include <string_view>

#include "board/image_tables.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "reward/robux_manager.h"
#include "services/ad_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

}  // namespace

void NodeGridComponent::EnableIconItem(int level, std::string_view /*key*/) {
  if (sprite_renderer == nullptr) return;
  if (ItemNodeImage_ != nullptr) sprite_renderer->art.Set(ItemNodeImage_->GetIcon(level));
  sprite_renderer->color = engine::kWhite;
  // The alpha goes on after the colour, since white brings an alpha of its own.
  sprite_renderer->SetAlpha(GhostAlpha);
  sprite_renderer->SetEnabled(true);
}

void NodeGridComponent::DisableIconItem() {
  if (sprite_renderer != nullptr) sprite_renderer->SetEnabled(false);
}

// The flag set with the marker also keeps merge hints off this slot until DisableIconBack.
void NodeGridComponent::EnableIconBack() {
  SetShown(TransformIconBack_, true);
  IsBusy_ = true;
}

void NodeGridComponent::DisableIconBack() {
  SetShown(TransformIconBack_, false);
  IsBusy_ = false;
}

// Dragging plane 7 of level 3 lights a cell holding plane 9 of level 3, but not the cell of plane
// 7 itself. An empty cell holds level -1 and matches no real level.
void NodeGridComponent::EnableOutline(int instanceId, int level) {
  if (Level_ == level && InstanceId_ != instanceId && !IsBusy_ && IsActive_) SetShown(TransformOutlineSelect_, true);
}

void NodeGridComponent::DisableOutline() { SetShown(TransformOutlineSelect_, false); }

// Changes only the stored values; the badge and a lit outline need their own calls.
void NodeGridComponent::SetInfo(int instanceId, int level) {
  InstanceId_ = instanceId;
  Level_ = level;
}

void NodeGridComponent::EnableLevel(int level) {
  if (transform_level_group != nullptr) {
    if (NumberIcon_ != nullptr) transform_level_group->art.Set(NumberIcon_->GetIcon(level));
    transform_level_group->SetEnabled(true);
  }
  if (text_level != nullptr) {
    // An int takes at most 11 characters with its sign, so 12 suffice. to_chars writes no
    // terminator, hence the explicit length below.
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    text_level->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    text_level->SetEnabled(true);
  }
  // Each badge shown is one draw for an interstitial, at the backend's merge chance (0 until the
  // login answer).
  if (AdManager* ads = AdManager::Instance) {
    if (const RobuxManager* account = RobuxManager::Instance) ads->ShowInterstitialAd(account->AdMergeChance);
  }
}

void NodeGridComponent::DisableLevel() {
  if (transform_level_group != nullptr) transform_level_group->SetEnabled(false);
  if (text_level != nullptr) text_level->SetEnabled(false);
}

void NodeGridComponent::Enable() { SetShown(&gameObject(), true); }

void NodeGridComponent::Disable() { SetShown(&gameObject(), false); }

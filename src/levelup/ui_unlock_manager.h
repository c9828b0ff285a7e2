#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/routine_handle.h"

namespace engine {
class Image;
class Routine;
class Text;
class Transform;
}  // namespace engine
struct ItemNodeData;
class UnlockManager;

// The unlock panel as the player sees it: the new plane big in the middle, its name, its speed,
// earning and damage bars, its earnings per second and damage per hit, and the coin reward with
// the video button that doubles it. UnlockManager fills it and opens it.
class UIUnlockManager final : public engine::Component {
 public:
  static constexpr float SettleSeconds = 0.5f;  // real seconds before the plane pops in
  static constexpr float PopSeconds = 0.2f;
  static constexpr float IconScale = 1.2f;
  // From EnableHud until the buttons can be pressed.
  static constexpr float EntrySeconds = SettleSeconds + PopSeconds;

  // Scene data.
  engine::Transform* TransformUnlockHud_ = nullptr;
  engine::Image* ProcessBarEarning_ = nullptr;
  engine::Image* ProcessBarSpeed_ = nullptr;
  engine::Image* ProcessBarDamage_ = nullptr;
  engine::Text* NameItem_ = nullptr;
  engine::Text* label_level = nullptr;
  engine::Text* label_earning_coin_value = nullptr;
  engine::Text* label_damage_value = nullptr;
  engine::Text* label_value_share = nullptr;  // the coin reward
  engine::Text* LabelUnlocked_ = nullptr;
  engine::Text* LabelSpeed_ = nullptr;
  engine::Text* LabelEarning_ = nullptr;
  engine::Text* LabelDamage_ = nullptr;
  engine::Text* label_share = nullptr;  // the video button's caption
  engine::Image* image_icon = nullptr;
  UnlockManager* Manager_ = nullptr;

  // True from Init until the plane has popped in: the buttons do nothing meanwhile.
  bool is_running_unlocked = false;

  // Fills the panel for a plane: its picture, the three bar fills (0 ... 1), its name and its
  // earnings per second from data; damage is its damage per hit as text. Ignored while the entry
  // animation of the last one runs.
  void Init(std::string_view icon, float speed, float earning, float damage, std::string_view name_item,
            const ItemNodeData* data, std::string_view damage_per_hit);
  // Writes the captions and plays the plane's entry.
  void EnableHud();
  void Disable();
  void RefreshLanguage();
  void SetShareFacebook(std::string_view value);
  // The video button: doubles the reward.
  void WatchAdsDoubleReward();
  // The close button, the back key, a tap outside: the single reward.
  void Close();

 private:
  engine::Routine Entry();
  engine::RoutineHandle Entry_;
};

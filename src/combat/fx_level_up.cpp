/*
 * Puts the label back at the burst's origin, then raises it and hides it once the rise completes.
 */
#include "combat/fx_level_up.h"

#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "engine/tweens.h"
#include "foundation/application_language.h"

namespace {
constexpr float LabelRise = 1.0f;  // world units, in the burst's space
constexpr float LabelRiseSeconds = 0.35f;
}  // namespace

void FxLevelUp::Init(engine::Vec2 position) {
  transform().SetPosition(position);
  if (text_level_up == nullptr) return;
  engine::GameObject& label = text_level_up->gameObject();
  label.SetActive(true);
  text_level_up->SetText(ApplicationLanguage::Text_label_level_up_upgrade);
  label.transform().SetLocalPosition({});
  // Without this, a rise left from an earlier showing could still move the label or hide it midway
  // through the new one.
  tweens().Kill(label);
  tweens().LocalMoveY(label, LabelRise, LabelRiseSeconds).OnComplete([&label] { label.SetActive(false); });
}

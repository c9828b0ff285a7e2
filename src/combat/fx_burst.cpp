/*
 * Restarts the flash from its start scale and full opacity on each enable, so a reused object
 * shows nothing left over from its last showing.
 */
#include "combat/fx_burst.h"

#include "engine/engine.h"
#include "engine/scene/sprite_renderer.h"

void FxBurst::OnEnable() {
  engine::GameObject& self = gameObject();
  engine().tweens().Kill(self);
  transform().SetLocalScale({start_scale, start_scale});
  engine().tweens().Scale(self, end_scale, seconds).SetEase(engine::Ease::OutQuad);
  if (picture != nullptr) {
    engine().tweens().Kill(picture->gameObject());
    picture->SetAlpha(1.0f);
    engine().tweens().Fade(*picture, 0.0f, seconds);
  }
}

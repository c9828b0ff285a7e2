/*
 * Restarts the burst on each enable: running tweens are killed, scale and alpha are set back, then
 * growth and fade run side by side for the same time.
 */
#include "app/pop_effect.h"

#include "engine/engine.h"
#include "engine/scene/sprite_renderer.h"

namespace app {
namespace {
constexpr float StartScale = 0.4f;
constexpr float EndScale = 1.2f;
}  // namespace

void PopEffect::OnEnable() {
  engine::GameObject& self = gameObject();
  engine::Tweens& tweens = engine().tweens();
  tweens.Kill(self);
  self.transform().SetLocalScale({StartScale, StartScale});
  sprite_->SetAlpha(1.0f);
  tweens.Scale(self, EndScale, seconds_).SetEase(engine::Ease::OutQuad);
  tweens.Fade(*sprite_, 0.0f, seconds_).SetEase(engine::Ease::InQuad);
}

}  // namespace app

/*
 * Picks a button's tint from its state, with unusable winning over greyed and pressed.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_rect.h"

namespace engine {

Color Button::LookTint(bool usable) const {
  if (!usable || !interactable) return disabledTint;
  const Color look = greyed ? disabledTint : kWhite;
  return pressed_ ? MultiplyColors(look, pressedTint) : look;
}

}  // namespace engine

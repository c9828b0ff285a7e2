#include "engine/ui/button.h"

namespace engine {

Color Button::LookTint(bool usable) const {
  if (!usable || !interactable) return disabledTint;
  return pressed_ ? pressedTint : kWhite;
}

}  // namespace engine

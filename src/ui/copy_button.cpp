/*
 * Copies a label's current text to the clipboard when the button is tapped and reports the outcome
 * in a toast.
 */
#include "ui/copy_button.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/string_extensions.h"
#include "ui/toast.h"

void CopyButton::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.Add<&CopyButton::CopyText>(this);
  } else {
    engine::LogWarning("CopyButton on {0} has no Button to copy on", gameObject().name());
  }
}

void CopyButton::CopyText() {
  // Receives the platform's reason for a failure; it goes to the log only, while the player sees a
  // localised message.
  std::string why;
  if (native().CopyToClipboard(textToCopy->text(), &why)) {
    NativeToast::Show("copied!");
    return;
  }
  engine::LogWarning("Could not copy \"{0}\": {1}", textToCopy->text(), why);
  NativeToast::Show(StringExtensions::Localize("Text_description_copy_failed"));
}

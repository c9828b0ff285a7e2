/*
 * Adds the message overlays to the given scene's engine.
 */
#include "ui/message_setup.h"

#include "foundation/scene_setup.h"
#include "ui/ui_message_manager_builder.h"

void SetUpMessages(SceneSetup& scene) { AddMessageOverlays(scene.engine()); }

/*
 * Puts the DialogQueue component on the scene's managers object.
 */
#include "ui/dialog_setup.h"

#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "ui/dialog_queue.h"

void SetUpDialogs(SceneSetup& scene) { scene.managers().AddComponent<DialogQueue>(); }

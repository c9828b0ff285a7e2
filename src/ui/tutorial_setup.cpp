/*
 * Passes the scene's engine and managers on to the tutorial builder.
 */
#include "ui/tutorial_setup.h"

#include "foundation/scene_setup.h"
#include "ui/tutorial_builder.h"

void SetUpTutorial(SceneSetup& scene) { BuildTutorial(scene.engine(), scene.managers()); }

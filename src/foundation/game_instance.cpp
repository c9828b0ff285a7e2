/*
 * Turns the start of this component into a load of sceneID.
 */
#include "foundation/game_instance.h"

#include "foundation/loading_manager_extension.h"

void GameInstance::Start() { LoadingManagerExtension::ExecuteLoading(this, sceneID); }

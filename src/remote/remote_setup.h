#pragma once

class SceneSetup;

// The remote settings and the notifications of the game scene, on the managers: the service that
// fetches the remote settings from the reward backend the run's settings name (RemoteSettings), the
// manager that reads them and shows the update message (RemoteManager, UpdateMessage, with the
// store page of the run's settings), and the retention notifications (LocalNotification, through
// the desktop's service when the notifications setting allows).
void SetUpRemote(SceneSetup& scene);

/*
 * Shows the update announcement as a dialog and gives the screen back once, whichever way it ends.
 * Show stores the details and asks the queue, or opens directly when there is no queue; EnableHud
 * then puts up the force message. A button, the back key, DisableHud or an outside closing leads
 * to Release, with IsOpen_ marking whether there is still something to give back.
 */
#include "remote/update_message.h"

#include <string>

#include "board/game_manager.h"
#include "engine/if_alive.h"
#include "engine/input.h"
#include "engine/time.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/audio_enums.h"
#include "foundation/contains.h"
#include "ui/dialog_queue.h"
#include "ui/message_manager.h"
#include "ui/sound_manager_extension.h"
#include "ui/web_pages.h"

void UpdateMessage::Show(long long version, bool canSkip) {
  // Stored before the request because EnableHud takes no arguments: it reads CanSkip_, and Skip
  // later reads Version_.
  Version_ = version;
  CanSkip_ = canSkip;
  if (DialogQueue* queue = DialogQueue::InstanceAwake()) {
    queue->Request(*this);
  } else {
    EnableHud();
  }
}

void UpdateMessage::EnableHud() {
  MessageManager* messages = MessageManager::InstanceAwake();
  // Leaves before the dialog is registered or touch is disabled, as there would be no message
  // whose closing could undo them.
  if (messages == nullptr) return;
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
  if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
  IsOpen_ = true;
  OpenedOnFrame_ = time().frameCount;
  messages->ShowForceMessage(ApplicationLanguage::Text_description_update_android, CanSkip_,
                             engine::IfAlive(*this, [](UpdateMessage& message) { message.Accept(); }),
                             engine::IfAlive(*this, [](UpdateMessage& message) { message.Skip(); }));
}

void UpdateMessage::DisableHud() {
  if (!IsOpen_) return;
  if (MessageManager* messages = MessageManager::Instance) messages->DisableForceHud();
  Release();
}

void UpdateMessage::Update() {
  if (!IsOpen_) return;
  MessageManager* messages = MessageManager::Instance;
  // If the force message is already gone, only Release is left to do; without it the board would
  // stay without touch.
  if (messages == nullptr || !messages->IsEnableForce()) return Release();
  // The press that opened the message (closing another dialog, say) does not also close it.
  if (!CanSkip_ || !input().backPressedThisFrame() || OpenedOnFrame_ == time().frameCount) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  messages->DisableForceHud();
  messages->DoCloseForceMessage();
}

void UpdateMessage::Accept() {
  if (MessageManager* messages = MessageManager::Instance) messages->DisableForceHud();
  Release();
  ShowWebPage(Opener_, StoreUrl_);
}

// Only skipping records the version; Accept leaves the record alone.
void UpdateMessage::Skip() {
  Release();
  Contains::SetLastVersionUpdate(std::to_string(Version_));
}

void UpdateMessage::Release() {
  // Makes a second call harmless, such as DisableHud after Accept: it must not enable touch that
  // another dialog has disabled since.
  if (!IsOpen_) return;
  IsOpen_ = false;
  if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
}

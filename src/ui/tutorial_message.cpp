// The message board of the guided first game: lines shown one at a time over a dimming mask, each
// dismissed by a press anywhere.
#include <string>
#include <utility>
#include <vector>

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/sound_manager_extension.h"
#include "ui/tutorial_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

constexpr float MaskInSeconds = 0.35f;
constexpr float MaskOutSeconds = 0.2f;
constexpr float MessagePopSeconds = 0.2f;     // the picture and the speech panel scaling in or out
constexpr float PictureSettleSeconds = 1.0f;  // the picture alone, before the first line
constexpr float LineReadSeconds = 0.5f;     // a line shows at least this long before a press ends it

bool IsShown(const engine::Transform* part) { return part != nullptr && part->gameObject().activeSelf(); }

}  // namespace

void TutorialManager::ExecuteMessage(std::vector<std::string> message) {
  if (IsShowingMessage_) return;
  StartRoutine(MessageSequence(std::move(message)));
}

engine::Routine TutorialManager::MessageSequence(std::vector<std::string> lines) {
  IsShowingMessage_ = true;
  co_await OpeningWait();
  Lock(true, true);
  SetShown(TransformBoardMessage_, true);
  if (PanelMaskMessage_ != nullptr) {
    engine::GameObject& mask = PanelMaskMessage_->gameObject();
    tweens().Complete(mask);
    PanelMaskMessage_->SetAlpha(0.0f);
    tweens().Fade(*PanelMaskMessage_, 1.0f, MaskInSeconds);
  }
  co_await engine::WaitSeconds{MaskInSeconds};

  if (TransformCars_ != nullptr && !IsShown(TransformCars_)) {
    engine::GameObject& picture = TransformCars_->gameObject();
    tweens().Complete(picture);
    TransformCars_->SetLocalScale({0.0f, 0.0f});
    SetShown(TransformCars_, true);
    tweens().Scale(picture, 1.0f, MessagePopSeconds).SetEase(engine::Ease::OutBack);
    co_await engine::WaitSeconds{PictureSettleSeconds};
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  if (TransformMessagePanel_ != nullptr && !IsShown(TransformMessagePanel_)) {
    TransformMessagePanel_->SetLocalScale({0.0f, 0.0f});
    SetShown(TransformMessagePanel_, true);
  }

  for (const std::string& line : lines) {
    if (TransformMessagePanel_ != nullptr) {
      engine::GameObject& panel = TransformMessagePanel_->gameObject();
      tweens().Complete(panel);
      tweens().Scale(panel, 1.0f, MessagePopSeconds).SetEase(engine::Ease::OutBack);
    }
    if (TextMessageDisplay_ != nullptr) TextMessageDisplay_->SetText(line);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
    co_await engine::WaitSeconds{LineReadSeconds};
    co_await WaitForPress();
    if (TransformMessagePanel_ != nullptr) {
      engine::GameObject& panel = TransformMessagePanel_->gameObject();
      tweens().Complete(panel);
      tweens().Scale(panel, 0.0f, MessagePopSeconds).SetEase(engine::Ease::InBack);
    }
    co_await engine::WaitSeconds{MessagePopSeconds};
  }

  // The picture leaves the way it came; the board root keeps its scale, so the next sequence opens
  // at full size.
  if (TransformCars_ != nullptr) {
    engine::GameObject& picture = TransformCars_->gameObject();
    tweens().Complete(picture);
    tweens().Scale(picture, 0.0f, MessagePopSeconds).SetEase(engine::Ease::InBack);
  }
  co_await engine::WaitSeconds{MessagePopSeconds};

  SetShown(TransformCars_, false);
  SetShown(TransformMessagePanel_, false);
  if (PanelMaskMessage_ != nullptr) tweens().Fade(*PanelMaskMessage_, 0.0f, MaskOutSeconds);
  co_await engine::WaitSeconds{MaskOutSeconds};

  SetShown(TransformBoardMessage_, false);
  Unlock(true, true);
  if (TextMessageDisplay_ != nullptr) TextMessageDisplay_->SetText("");
  IsShowingMessage_ = false;
}

/*
 * Shows the new-wave and game-over titles as timed routines. The two public methods start a
 * routine and return its handle, so a caller can wait for the banner to finish. Each routine shows
 * its own panel and hides the other's, writes the texts, pops them in, holds them and hides its
 * panel again.
 */
#include <utility>

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/tweens.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/ui_game_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

constexpr float BannerPopSeconds = 0.2f;  // a title pops from nothing to full size
constexpr float NewWaveHoldSeconds = 2.0f;
constexpr float GameOverTitleSeconds = 1.0f;  // before the description and tip appear
constexpr float GameOverHoldSeconds = 2.5f;

// Finishes what the text was doing, then pops it in from scale 0.
void PopIn(engine::Text* text) {
  if (text == nullptr) return;
  engine::GameObject& object = text->gameObject();
  engine::Tweens& tweens = text->tweens();
  // Must come before the scale is set to 0: completing an earlier pop moves the text to that pop's
  // end scale.
  tweens.Complete(object);
  object.transform().SetLocalScale({0.0f, 0.0f});
  tweens.Scale(object, 1.0f, BannerPopSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace

// The text is taken by value and moved into the routine, which still needs it after this call has
// returned.
engine::RoutineHandle UIGameManager::EnableNewWave(std::string value) {
  return StartRoutine(NewWaveBanner(std::move(value)));
}

engine::RoutineHandle UIGameManager::EnableGameOver(std::string value, std::string description) {
  return StartRoutine(GameOverBanner(std::move(value), std::move(description)));
}

engine::Routine UIGameManager::NewWaveBanner(std::string value) {
  SetShown(transform_new_wave, true);
  SetShown(transform_game_over, false);
  if (text_new_wave != nullptr) text_new_wave->SetText(value);
  PopIn(text_new_wave);
  // The pop tween runs on its own; this wait lets it finish before the hold begins.
  co_await engine::WaitSeconds{BannerPopSeconds};
  co_await engine::WaitSeconds{NewWaveHoldSeconds};
  SetShown(transform_new_wave, false);
}

engine::Routine UIGameManager::GameOverBanner(std::string value, std::string description) {
  SetShown(transform_game_over, true);
  SetShown(transform_new_wave, false);
  if (text_game_over != nullptr) text_game_over->SetText(value);
  if (text_description_game_over != nullptr) text_description_game_over->SetText(description);
  PopIn(text_game_over);
  // The end of a banner hides only transform_game_over, so these two would still be shown from the
  // last game over. They come back 1.2 s in, after the title's pop and its hold.
  SetShown(text_description_game_over, false);
  SetShown(text_description_tips_game, false);
  if (text_description_tips_game != nullptr) text_description_tips_game->SetText(ApplicationLanguage::GetRandomTipsGame());
  co_await engine::WaitSeconds{BannerPopSeconds};
  co_await engine::WaitSeconds{GameOverTitleSeconds};
  SetShown(text_description_game_over, true);
  SetShown(text_description_tips_game, true);
  // Runs in the same frame as the lines that show the texts, so they start from scale 0 without a
  // flash at full size.
  PopIn(text_description_game_over);
  PopIn(text_description_tips_game);
  co_await engine::WaitSeconds{BannerPopSeconds};
  co_await engine::WaitSeconds{GameOverHoldSeconds};
  co_await engine::NextFrame{};
  SetShown(transform_game_over, false);
}

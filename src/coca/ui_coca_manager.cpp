/*
 * Shows the Coca exchange's texts and turns button presses into CocaManager operations. Amount and
 * price are pushed in by the manager, while the captions are written here on opening and on a
 * change of language.
 */
#include "coca/ui_coca_manager.h"

#include "coca/coca_manager.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetText;

// The manager's operation, when there is a manager.
void Ask(void (CocaManager::*operation)()) {
  // Looked up at each press, so the view stores no pointer to the manager.
  if (CocaManager* manager = CocaManager::InstanceAwake()) (manager->*operation)();
}

}  // namespace

// Captions only; the manager fills in amount and price right afterwards through MinValue.
void UICocaManager::EnableHud() { RefreshLanguage(); }

void UICocaManager::RefreshLanguage() {
  SetText(LabelCurrencyExchange_, ApplicationLanguage::Text_label_currency_exchange);
  SetText(LabelExchange_, ApplicationLanguage::Text_label_exchange);
  SetText(LabelMax_, ApplicationLanguage::Text_label_max);
  SetText(LabelMin_, ApplicationLanguage::Text_label_min);
}

void UICocaManager::UpdateTextExchangeValue(std::string_view text, engine::Color color) {
  if (IPValueExchange_ == nullptr) return;
  IPValueExchange_->SetText(text);
  // Set along with the text, so that the colour never belongs to an earlier amount.
  IPValueExchange_->color = color;
}

void UICocaManager::UpdateTextPrice(std::string_view text) { SetText(TextCoinPrice_, text); }

void UICocaManager::Minus() {
  PlayTap();
  Ask(&CocaManager::MinusValue);
}

void UICocaManager::Plus() {
  PlayTap();
  Ask(&CocaManager::PlusValue);
}

void UICocaManager::Max() {
  PlayTap();
  Ask(&CocaManager::MaxValue);
}

void UICocaManager::Min() {
  PlayTap();
  Ask(&CocaManager::MinValue);
}

void UICocaManager::Exchange() {
  PlayTap();
  Ask(&CocaManager::ExchangeValue);
}

void UICocaManager::Close() {
  PlayTap();
  Ask(&CocaManager::DisableHud);
}

void UICocaManager::PlayTap() const { SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton); }

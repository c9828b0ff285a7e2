#include "app/presentation.h"

#include "engine/engine_calls.h"
#include "engine/render/font_locator.h"
#include "engine/render/window.h"
#include "engine/settings.h"
#include "foundation/application_manager.h"

namespace app {
namespace {

constexpr int kLogicalWidth = 540;
constexpr int kLogicalHeight = 960;
constexpr engine::Color kBackground{18, 28, 52, 255};
// Art rasterised per frame of the loading screen: a few milliseconds natively, some tens in a
// busy browser, so the screen keeps moving; the whole art then takes about 26 frames, within the
// second the loading screen shows at least.
constexpr long long kArtTexelsPerSlice = 128 * 1024;
// The most labels play shows at once, with room to spare: the full board at the enemy limit, its
// hit numbers popping and every counter moving, holds about 105.
constexpr int kBusiestLabels = 160;

constexpr engine::TextSetting kFont{.name = "font",
                                    .help = "font file (TrueType or OpenType) of every text",
                                    .valueName = "FILE",
                                    .shownDefault = "DejaVu Sans, else the first under /usr/share/fonts"};
constexpr engine::SettingDeclaration kDisplaySettingList[] = {&kFont};

engine::FontSearch FontSearchFrom(const engine::Settings& settings) {
  engine::FontSearch search;
  search.preferred = settings.Get(kFont);
  return search;
}

}  // namespace

engine::SettingGroup DisplaySettingGroup() { return {"Display", kDisplaySettingList}; }

Presentation::Presentation(const engine::Settings& settings)
    : Presentation(settings, std::make_unique<engine::Canvas>(kLogicalWidth, kLogicalHeight)) {}

Presentation::Presentation(const engine::Settings& settings, engine::Window& window)
    : Presentation(settings, std::make_unique<engine::Canvas>(window)) {}

Presentation::Presentation(const engine::Settings& settings, std::unique_ptr<engine::Canvas> canvas)
    : canvas_(std::move(canvas)),
      art_(*canvas_),
      texts_(*canvas_, FontSearchFrom(settings)),
      context_(*canvas_, art_, texts_),
      ReleaseListener_(ApplicationManager::OnReleaseUnusedAssets.Subscribe(this, [this] { context_.ReleaseUnused(); })) {}

void Presentation::Draw(engine::Engine& engine) {
  canvas_->BeginFrame(kBackground);
  renderer_.Draw(engine, context_);
}

float Presentation::PrepareForPlay() {
  if (labelsReserved_) return 1.0f;
  const float art = art_.Prepare(kArtTexelsPerSlice);
  if (art < 1.0f) return art;
  // After the art, so that its small textures do not take the room made for labels.
  texts_.Reserve(kBusiestLabels);
  labelsReserved_ = true;
  return 1.0f;
}

void Presentation::PrepareDuringLoads(engine::Engine& engine) {
  engine::SetLoadWork(engine, [this] { return PrepareForPlay(); });
}

}  // namespace app

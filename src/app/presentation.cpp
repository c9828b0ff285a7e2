#include "app/presentation.h"

#include "engine/render/font_locator.h"
#include "engine/render/window.h"
#include "engine/settings.h"
#include "foundation/application_manager.h"

namespace app {
namespace {

constexpr int kLogicalWidth = 540;
constexpr int kLogicalHeight = 960;
constexpr engine::Color kBackground{18, 28, 52, 255};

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

}  // namespace app

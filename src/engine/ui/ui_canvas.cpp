#include "engine/game_object.h"
#include "engine/ui/ui_canvas.h"

#include "engine/engine_calls.h"

namespace engine {

void CollectCanvases(const Engine& engine, std::vector<UICanvas*>& out) {
  out.clear();
  for (const auto& object : engine::ObjectsOf(engine)) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* canvas = dynamic_cast<UICanvas*>(component.get());
      if (canvas == nullptr || !canvas->enabled()) continue;
      // An insertion sort keeps creation order among equal orders and needs no buffer; there
      // are only a handful of canvases.
      auto place = out.end();
      while (place != out.begin() && (*(place - 1))->sortOrder > canvas->sortOrder) --place;
      out.insert(place, canvas);
    }
  }
}

}  // namespace engine

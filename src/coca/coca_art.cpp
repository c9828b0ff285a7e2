#include "coca/coca_art.h"

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using namespace hud_art_shapes;

// Light, so that both the blue and the red of the amount read on it.
ArtShape FieldShape() {
  ArtShape shape{.width = 48, .height = 48, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 48, 48}, 14, {20, 26, 60, 255}, {20, 26, 60, 255}));
  shape.layers.push_back(Rounded({3, 3, 42, 42}, 11, {226, 232, 246, 255}, {255, 255, 255, 255}));
  return shape;
}

}  // namespace

void RegisterCocaArt(engine::ArtCache& art) { art.Register(coca_art::Field, FieldShape()); }

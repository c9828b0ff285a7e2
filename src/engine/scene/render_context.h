#pragma once

namespace engine {

class ArtCache;
class Canvas;
class TextCache;

// What drawable components draw with: the canvas and the two texture caches. The app makes one
// at start-up and hands it to the scene renderer every frame; components never own SDL objects
// and only ever see this context while they are drawn.
//
// Text components destroy their labels in the text cache when their objects are destroyed, so
// the caches must outlive the engine's objects: destroy (or clear) the engine first.
class RenderContext {
 public:
  RenderContext(Canvas& canvas, ArtCache& art, TextCache& texts) : canvas_(&canvas), art_(&art), texts_(&texts) {}

  Canvas& canvas() const { return *canvas_; }
  ArtCache& art() const { return *art_; }
  TextCache& texts() const { return *texts_; }

  // Frees the art and label textures nothing drew since the previous call (the game's periodic
  // clean-up); they are built again when next drawn. Returns how many textures were freed.
  int ReleaseUnused();

 private:
  Canvas* canvas_;
  ArtCache* art_;
  TextCache* texts_;
};

}  // namespace engine

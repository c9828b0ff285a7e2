#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>

namespace engine {

enum class FontWeight : std::uint8_t { Regular, Bold };
enum class TextAlign : std::uint8_t { Left, Centre, Right };

// What changes the pixels of a text, and so is part of its cache key. Colour is not: texts are
// rendered white and tinted when drawn, so a colour change costs nothing.
struct TextStyle {
  int size = 24;                        // font size in pixels
  FontWeight weight = FontWeight::Regular;
  int wrap_width = 0;                   // logical pixels; 0 keeps the text on one line
  TextAlign align = TextAlign::Centre;  // of the lines of a wrapped text
  int outline = 0;                      // pixels of black outline around the glyphs; the tint
                                        // colours the fill and leaves the outline black

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Where and how a rendered text is drawn.
struct TextDraw {
  PointF position{};               // logical pixels
  PointF pivot{0.5f, 0.5f};        // the point of the text box placed at `position`, 0..1 each
  float scale = 1;                 // multiplies the rendered size (for scale tweens)
  float rotation_degrees = 0;      // clockwise, about `position`
  Color color = kWhite;
  float alpha = 1;                 // 0..1
};

}  // namespace engine

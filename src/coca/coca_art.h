#pragma once

namespace engine {
class ArtCache;
}

// The Coca exchange's art, registered by RegisterCocaArt.
namespace coca_art {

inline constexpr const char* Field = "coca_field";  // the light field the amount is written in, 9-sliced
inline constexpr int FieldBorder = 16;

}  // namespace coca_art

void RegisterCocaArt(engine::ArtCache& art);

#pragma once

namespace engine {
class ArtCache;
}

// The language picker's art, registered by RegisterLanguageArt: a flag-like emblem for each
// language the game ships and the mark of the language in use.
namespace language_art {

inline constexpr const char* English = "language_emblem_en";  // a red cross on white
inline constexpr const char* Spanish = "language_emblem_es";  // red, a wide gold band, red
inline constexpr const char* French = "language_emblem_fr";   // blue, white and red, upright
inline constexpr const char* German = "language_emblem_de";   // black, red and gold
inline constexpr const char* Current = "language_current";    // a green disc with a tick

// The emblems' texel size, 3:2.
inline constexpr int EmblemWidth = 96;
inline constexpr int EmblemHeight = 64;

}  // namespace language_art

void RegisterLanguageArt(engine::ArtCache& art);

/*
 * Turns a banner position into its enumerator's name; a value outside the enumeration, such as one
 * cast from an int, gives "Bottom".
 */
#include "engine/ads_facade.h"

namespace engine {

std::string_view NameOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return "Top";
    case BannerPosition::Bottom: return "Bottom";
    case BannerPosition::TopLeft: return "TopLeft";
    case BannerPosition::TopRight: return "TopRight";
    case BannerPosition::BottomLeft: return "BottomLeft";
    case BannerPosition::BottomRight: return "BottomRight";
  }
  return "Bottom";
}

}  // namespace engine

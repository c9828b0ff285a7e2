#pragma once

#include <string>

namespace engine {
class ArtCache;
}

// The lucky wheel's art, registered by RegisterWheelArt.
namespace wheel_art {

inline constexpr const char* Pointer = "wheel_pointer";  // the marker above the wheel
inline constexpr const char* Hub = "wheel_hub";          // the wheel's middle
inline constexpr const char* Rim = "wheel_rim";          // the studded ring around the face

// The face of a wheel of `slices` slices (1 to WheelLuckyData::MaxSlices), the first slice's edge
// pointing straight up and the slices following one another counter-clockwise.
std::string Face(int slices);

}  // namespace wheel_art

void RegisterWheelArt(engine::ArtCache& art);

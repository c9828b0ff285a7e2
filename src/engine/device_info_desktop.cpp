/*
 * Makes the device info for the live Linux system, ignoring settings and handing warn on.
 */
#include "engine/device_info_linux.h"
#include "engine/platform_device_info.h"

namespace engine {

std::unique_ptr<DeviceInfo> MakePlatformDeviceInfo(const Settings&, std::function<void(std::string_view)> warn) {
  return std::make_unique<LinuxDeviceInfo>("/", std::move(warn));
}

}  // namespace engine

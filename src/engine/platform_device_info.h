#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/device_info.h"

namespace engine {

class Settings;

// The device this build runs on, read the platform's way: on the desktop from the system's files
// (LinuxDeviceInfo), in the browser from the page (BrowserDeviceInfo). warn receives a line when
// something expected is missing (may be empty).
std::unique_ptr<DeviceInfo> MakePlatformDeviceInfo(const Settings& settings, std::function<void(std::string_view)> warn);

}  // namespace engine

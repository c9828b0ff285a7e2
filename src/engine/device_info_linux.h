#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/device_info.h"

namespace engine {

// The desktop Linux device, read from the system's files at each call:
// - identifier: SHA-256 (lower-case hex) of an app-specific prefix and /etc/machine-id (or
//   /var/lib/dbus/machine-id), so the backend gets a stable id that no other program shares and
//   that does not reveal the machine id itself; without one, the same hash of the first hardware
//   address; without that, empty (with a warning);
// - model: /sys/devices/virtual/dmi/id/product_name, or "Desktop PC";
// - name: the host name; kind: Desktop;
// - interfaces: /sys/class/net in name order, loopback left out.
class LinuxDeviceInfo final : public DeviceInfo {
 public:
  // root is where the file system is read from: "/" on a live system, a prepared folder in tests.
  // warn receives a line when something expected is missing (may be empty).
  explicit LinuxDeviceInfo(std::filesystem::path root = "/", std::function<void(std::string_view)> warn = {});

  std::string UniqueIdentifier() const override;
  std::string Model() const override;
  std::string Name() const override;
  DeviceKind Kind() const override { return DeviceKind::Desktop; }
  std::vector<NetworkInterface> NetworkInterfaces() const override;

 private:
  std::filesystem::path root_;
  std::function<void(std::string_view)> warn_;
};

}  // namespace engine

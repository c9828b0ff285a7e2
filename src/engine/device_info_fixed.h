#pragma once

#include <utility>

#include "engine/device_info.h"

namespace engine {

// Everything a DeviceInfo reports, as plain values.
struct DeviceFacts {
  std::string identifier = "fixed-device";
  std::string model = "Desktop PC";
  std::string name = "test-host";
  DeviceKind kind = DeviceKind::Desktop;
  std::vector<NetworkInterface> interfaces = {{.name = "eth0", .hardwareAddress = {0x02, 0, 0, 0, 0, 0}}};
};

// A device that reports given facts: for tests and headless runs.
class FixedDeviceInfo final : public DeviceInfo {
 public:
  explicit FixedDeviceInfo(DeviceFacts facts = {}) : facts_(std::move(facts)) {}

  std::string UniqueIdentifier() const override { return facts_.identifier; }
  std::string Model() const override { return facts_.model; }
  std::string Name() const override { return facts_.name; }
  DeviceKind Kind() const override { return facts_.kind; }
  std::vector<NetworkInterface> NetworkInterfaces() const override { return facts_.interfaces; }

 private:
  DeviceFacts facts_;
};

}  // namespace engine

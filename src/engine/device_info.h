#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto_bytes.h"

namespace engine {

// The platform's broad kind of device.
enum class DeviceKind { Unknown, Handheld, Console, Desktop };

// "Unknown", "Handheld", "Console" or "Desktop".
std::string_view DeviceKindName(DeviceKind kind);

struct NetworkInterface {
  std::string name;       // e.g. "eth0"
  Bytes hardwareAddress;  // usually 6 bytes; empty when the interface has none
};

// What the platform tells about the device the game runs on.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // A stable text that tells this device from others and stays the same across runs.
  virtual std::string UniqueIdentifier() const = 0;
  // The maker's model text, e.g. "Desktop PC".
  virtual std::string Model() const = 0;
  // The name the user gave the device (the host name on a desktop).
  virtual std::string Name() const = 0;
  virtual DeviceKind Kind() const = 0;
  // The network interfaces in the platform's order, loopback left out.
  virtual std::vector<NetworkInterface> NetworkInterfaces() const = 0;
};

// Each byte as two upper-case hexadecimal digits, "-" between bytes: "02-00-00-00-00-00".
std::string FormatHardwareAddress(std::span<const std::uint8_t> address);

// The first interface's hardware address as FormatHardwareAddress writes it; empty when the first
// interface has no address or there is no interface.
std::string FirstHardwareAddressText(const DeviceInfo& device);

}  // namespace engine

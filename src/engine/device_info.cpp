/*
 * Writes device data as text: a kind as its name, and address bytes as hexadecimal, either given
 * directly or taken from a device's first interface.
 */
#include "engine/device_info.h"

namespace engine {

std::string_view DeviceKindName(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Handheld: return "Handheld";
    case DeviceKind::Console: return "Console";
    case DeviceKind::Desktop: return "Desktop";
    case DeviceKind::Unknown: break;
  }
  return "Unknown";
}

std::string FormatHardwareAddress(std::span<const std::uint8_t> address) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : address) {
    if (!text.empty()) text.push_back('-');
    // High half first: 0xFC gives digits 15 and 12, hence "FC".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::string FirstHardwareAddressText(const DeviceInfo& device) {
  const std::vector<NetworkInterface> interfaces = device.NetworkInterfaces();
  // Later interfaces are not tried when the first has no address.
  return interfaces.empty() ? std::string() : FormatHardwareAddress(interfaces.front().hardwareAddress);
}

}  // namespace engine

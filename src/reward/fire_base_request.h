#pragma once

#include <string>
#include <string_view>

namespace engine {
class DeviceInfo;
}

// The device record every backend call carries, sealed in the request envelope. It lives as long
// as FirebaseManager and is never reset: wave and accessToken keep the last value written.
struct FireBaseRequest {
  // Fills the device texts and the hardware address; wave and accessToken start empty.
  explicit FireBaseRequest(const engine::DeviceInfo& device);

  // The seven fields in this order, which is also their order in the JSON text.
  std::string deviceId;     // the platform's stable identifier of the device
  std::string deviceModel;  // the maker's model text
  std::string deviceName;   // the name the user gave the device
  std::string deviceType;   // "Unknown", "Handheld", "Console" or "Desktop"
  std::string wave;         // decimal wave number of the last wave or mission call; empty before
  std::string accessToken;  // the token of the last successful login; empty before
  std::string macAddress;   // the first network interface's hardware address, "02-00-00-00-00-00"

  // Compact JSON of the seven fields in declaration order, every value a JSON string. Bytes that
  // are not UTF-8 (a host name can hold anything) become U+FFFD instead of failing the call.
  std::string Json() const;
  // The envelope of Json() under passPhrase, as the backend's callable functions take it.
  std::string EncryptedJson(std::string_view passPhrase) const;

  // The first interface's hardware address as upper-case hex pairs joined by "-"; empty when the
  // device lists no interface or the first has no hardware address.
  static std::string ShowNetworkInterfaces(const engine::DeviceInfo& device);
};

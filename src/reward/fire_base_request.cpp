/*
 * Reads the device texts once, at construction, and builds the JSON and its envelope anew on each
 * call, so values written to wave or accessToken in between appear in the next envelope.
 */
#include "reward/fire_base_request.h"

#include <nlohmann/json.hpp>

#include "engine/crypto_envelope.h"
#include "engine/device_info.h"

FireBaseRequest::FireBaseRequest(const engine::DeviceInfo& device)
    : deviceId(device.UniqueIdentifier()),
      deviceModel(device.Model()),
      deviceName(device.Name()),
      deviceType(engine::DeviceKindName(device.Kind())),
      macAddress(ShowNetworkInterfaces(device)) {}

std::string FireBaseRequest::Json() const {
  // ordered_json keeps the members in insertion order; the backend and the tests read them so.
  const nlohmann::ordered_json record = {
      {"deviceId", deviceId}, {"deviceModel", deviceModel}, {"deviceName", deviceName}, {"deviceType", deviceType},
      {"wave", wave},         {"accessToken", accessToken}, {"macAddress", macAddress},
  };
  // The -1 selects compact output and false leaves non-ASCII text unescaped. The replace handler
  // is needed because the default one throws on invalid UTF-8.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string FireBaseRequest::EncryptedJson(std::string_view passPhrase) const {
  return engine::EncryptString(Json(), passPhrase);
}

std::string FireBaseRequest::ShowNetworkInterfaces(const engine::DeviceInfo& device) {
  return engine::FirstHardwareAddressText(device);
}

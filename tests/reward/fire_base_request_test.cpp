/*
 * Checks the record that is sent to the backend: its exact JSON text, its handling of odd device
 * data, and its encrypted envelope. A fixed device supplies the identity fields and the tests set
 * the wave and token. The envelope is opened twice, by the engine's own decryption and by the
 * openssl program, and both must return the same bytes as Json.
 */
#include "reward/fire_base_request.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto_envelope.h"
#include "engine/device_info_fixed.h"
#include "firebase_test_support.h"

namespace {

// The default address contains 0 and 0x0b to show the padding: six bytes become
// "02-1A-FF-00-0B-C0", two uppercase digits each.
engine::FixedDeviceInfo DeviceNamed(std::string name, std::vector<engine::NetworkInterface> interfaces = {
                                                          {.name = "eth0", .hardwareAddress = {0x02, 0x1a, 0xff, 0, 0x0b, 0xc0}}}) {
  return engine::FixedDeviceInfo({.identifier = "id-1",
                                  .model = "Model X",
                                  .name = std::move(name),
                                  .kind = engine::DeviceKind::Handheld,
                                  .interfaces = std::move(interfaces)});
}

TEST(FireBaseRequest, IsCompactJsonOfTheSevenFieldsInDeclarationOrder) {
  FireBaseRequest request(DeviceNamed("Pilot \"Ace\"\n\xC3\xA9"));
  request.wave = "12";
  request.accessToken = "t/1";
  // The expected text is split because a raw literal keeps backslashes: \" and \n are JSON escapes
  // there, whereas the two bytes of the accented letter must appear unescaped.
  EXPECT_EQ(request.Json(),
            R"({"deviceId":"id-1","deviceModel":"Model X","deviceName":"Pilot \"Ace\"\n)"
            "\xC3\xA9"
            R"(","deviceType":"Handheld","wave":"12","accessToken":"t/1","macAddress":"02-1A-FF-00-0B-C0"})");
}

TEST(FireBaseRequest, AHostNameThatIsNotUtf8StillMakesARecord) {
  const FireBaseRequest request(DeviceNamed("bad\xFFname"));
  // The invalid byte 0xFF is replaced by U+FFFD, which is EF BF BD in UTF-8, instead of making the
  // serialization fail.
  EXPECT_NE(request.Json().find(R"("deviceName":"bad)" "\xEF\xBF\xBD" R"(name")"), std::string::npos);
}

TEST(FireBaseRequest, TheHardwareAddressIsEmptyWithoutAFirstInterfaceAddress) {
  EXPECT_EQ(FireBaseRequest(DeviceNamed("n", {})).macAddress, "");
  // The second interface has an address, but the first one decides.
  EXPECT_EQ(FireBaseRequest(DeviceNamed("n", {{.name = "tun0", .hardwareAddress = {}},
                                              {.name = "eth0", .hardwareAddress = {1, 2, 3, 4, 5, 6}}}))
                .macAddress,
            "");
  const FireBaseRequest request(DeviceNamed("n", {}));
  EXPECT_NE(request.Json().find(R"("macAddress":"")"), std::string::npos);
}

// The output of a shell command line; nullopt when it fails.
std::optional<std::string> RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  std::array<char, 512> buffer{};
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
  // A failing status discards whatever was read. For a pipeline the shell reports the last
  // command's status, here that of openssl.
  return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

TEST(FireBaseRequest, TheEnvelopeOpensWithTheOpenSslCommandLineToTheJsonByteForByte) {
  FireBaseRequest request(DeviceNamed("Pilot \xC3\xA9"));
  request.wave = "3";
  const std::string envelope = request.EncryptedJson(reward_test::kTestPhrase);
  // Done before the skip below, so this half is tested on machines without openssl too.
  EXPECT_EQ(engine::DecryptString(envelope, reward_test::kTestPhrase), request.Json());

  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not on PATH";
  // The -a and -A flags read base64 on one line, and printf adds no newline. The single quotes
  // hold because base64 has no quote character; the test phrase must not contain one either.
  const auto plain = RunCommand("printf '%s' '" + envelope + "' | openssl enc -d -aes-256-cbc -md md5 -a -A -pass 'pass:" +
                                std::string(reward_test::kTestPhrase) + "' 2>/dev/null");
  ASSERT_TRUE(plain) << "openssl could not open the envelope";
  EXPECT_EQ(*plain, request.Json());
}

}  // namespace

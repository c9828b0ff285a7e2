/*
 * Answers questions about the device from small text files below root_, reading them afresh at
 * each call. ReadTrimmed and FirstNonEmpty let a blank file count like a missing one, so a lookup
 * falls through to its next source or default. UniqueIdentifier hashes the machine id or, failing
 * that, the address that FirstHardwareAddressText fetches through this object's own
 * NetworkInterfaces, which ties the fallback identity to the order set there.
 */
#include "engine/device_info_linux.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/crypto.h"

namespace engine {
namespace {

// Changing it gives every player a new identity on the backend: never change it.
constexpr std::string_view kIdentifierPrefix = "squadron-device-id:";
constexpr unsigned long kLoopbackFlag = 0x8;  // IFF_LOOPBACK in /sys/class/net/<name>/flags

// The file's text without surrounding blanks and line breaks; nothing when it is missing.
std::optional<std::string> ReadTrimmed(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  std::string text = content.str();
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t begin = text.find_first_not_of(kBlanks);
  // A blank file gives an empty string, not nullopt; FirstNonEmpty skips both.
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// First non-empty text among the files.
std::optional<std::string> FirstNonEmpty(std::initializer_list<std::filesystem::path> paths) {
  for (const auto& path : paths) {
    if (auto text = ReadTrimmed(path); text && !text->empty()) return text;
  }
  return std::nullopt;
}

// The source is hashed exactly as passed, so a change to its trimming or to the address format
// alters the identifier just as a new prefix would.
std::string HashedIdentifier(std::string_view source) {
  return ToHex(Sha256(BytesOf(std::string(kIdentifierPrefix) + std::string(source))));
}

// "02:fc:00:00:00:01" -> bytes; empty for an empty or malformed text.
Bytes ParseHardwareAddress(std::string_view text) {
  Bytes bytes;
  while (!text.empty()) {
    std::uint8_t byte = 0;
    const char* pairEnd = text.data() + std::min<std::size_t>(2, text.size());
    const auto [end, error] = std::from_chars(text.data(), pairEnd, byte, 16);
    // from_chars also accepts a single digit, so the end is checked too: in "2:fc" it stops at the
    // colon after one character, and the whole text is rejected.
    if (error != std::errc() || end != text.data() + 2) return {};
    bytes.push_back(byte);
    text.remove_prefix(2);
    if (text.empty()) break;
    // The size test refuses a trailing colon: after the pair in "02:" just ":" is left.
    if (text.front() != ':' || text.size() == 1) return {};
    text.remove_prefix(1);
  }
  return bytes;
}

bool IsLoopback(const std::filesystem::path& interfaceFolder) {
  if (const auto flags = ReadTrimmed(interfaceFolder / "flags")) {
    try {
      // The text is hexadecimal, with or without "0x": "0x9" has bit 0x8 set and is loopback,
      // "0x1003" has not. Empty text makes stoul throw and so falls back to the name.
      return (std::stoul(*flags, nullptr, 16) & kLoopbackFlag) != 0;
    } catch (const std::exception&) {
      // an unreadable flags file: fall back to the name
    }
  }
  return interfaceFolder.filename() == "lo";
}

}  // namespace

LinuxDeviceInfo::LinuxDeviceInfo(std::filesystem::path root, std::function<void(std::string_view)> warn)
    : root_(std::move(root)), warn_(std::move(warn)) {}

std::string LinuxDeviceInfo::UniqueIdentifier() const {
  if (const auto machineId = FirstNonEmpty({root_ / "etc/machine-id", root_ / "var/lib/dbus/machine-id"})) {
    return HashedIdentifier(*machineId);
  }
  const std::string address = FirstHardwareAddressText(*this);
  if (!address.empty()) return HashedIdentifier(address);
  if (warn_) warn_("LinuxDeviceInfo: no machine id and no hardware address, the device identifier is empty");
  return {};
}

std::string LinuxDeviceInfo::Model() const {
  return FirstNonEmpty({root_ / "sys/devices/virtual/dmi/id/product_name"}).value_or("Desktop PC");
}

std::string LinuxDeviceInfo::Name() const {
  return FirstNonEmpty({root_ / "proc/sys/kernel/hostname", root_ / "etc/hostname"}).value_or("");
}

std::vector<NetworkInterface> LinuxDeviceInfo::NetworkInterfaces() const {
  std::vector<NetworkInterface> interfaces;
  std::error_code error;
  // Given an error code, the iterator of an unreadable folder equals the end, so the list comes
  // out empty instead of an exception leaving here.
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "sys/class/net", error)) {
    if (IsLoopback(entry.path())) continue;
    interfaces.push_back({.name = entry.path().filename().string(),
                          .hardwareAddress = ParseHardwareAddress(ReadTrimmed(entry.path() / "address").value_or(""))});
  }
  // Directory order is unspecified, and the fallback identifier uses the first entry, so this
  // order must not change. Names compare as text: "eth10" comes before "eth2".
  std::sort(interfaces.begin(), interfaces.end(),
            [](const NetworkInterface& a, const NetworkInterface& b) { return a.name < b.name; });
  return interfaces;
}

}  // namespace engine

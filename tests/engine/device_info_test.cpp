/*
 * Tests how device facts are gathered and formatted, using a fake system root in place of the real
 * one. The LinuxDevice fixture creates a temporary tree, points a LinuxDeviceInfo at it and
 * collects its warnings; a test then writes the files it wants found and asks the device. The
 * remaining tests cover the formatting helpers and FixedDeviceInfo, which needs no files.
 */
#include "engine/device_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/device_info_fixed.h"
#include "engine/device_info_linux.h"

namespace engine {
namespace {

// A throw-away folder laid out like the parts of / that LinuxDeviceInfo reads.
struct LinuxDevice : ::testing::Test {
  // The process id and the test name keep parallel runs and neighbouring tests out of each other's
  // folders.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("device-info-" + std::to_string(getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<std::string> warnings;
  // Members are built in declaration order, so root and warnings exist before the device that uses
  // both, and they are destroyed after it.
  LinuxDeviceInfo device{root, [this](std::string_view line) { warnings.emplace_back(line); }};

  LinuxDevice() { std::filesystem::create_directories(root); }
  ~LinuxDevice() override { std::filesystem::remove_all(root); }

  void Write(const std::filesystem::path& relative, std::string_view text) {
    std::filesystem::create_directories((root / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Writing again replaces the old content.
    std::ofstream(root / relative) << text;
  }
  void AddInterface(const std::string& name, std::string_view flags, std::string_view address) {
    Write("sys/class/net/" + name + "/flags", flags);
    // An empty address writes nothing, and an address file left by an earlier call stays in place.
    if (!address.empty()) Write("sys/class/net/" + name + "/address", address);
  }
};

// Fixed values: the backend keys accounts on the identifier, so a changed hash loses every player.
constexpr std::string_view kMachineId = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kHashedMachineId = "824d962c2f68c81cd9884b28129ff13cc8009f1ef9f608ce83afca8e38570e3e";
constexpr std::string_view kHashedAddress = "f86a8abb027f71d6db637af60def2ccc83e8915a3a1107d38939c64d37dca282";

TEST_F(LinuxDevice, ReadsTheDeviceFromTheSystemFiles) {
  // The newline must be stripped before hashing: the fallback test writes the same id without one
  // and expects the same hash.
  Write("etc/machine-id", std::string(kMachineId) + "\n");
  Write("sys/devices/virtual/dmi/id/product_name", "Workstation 3000\n");
  Write("proc/sys/kernel/hostname", "hangar-7\n");
  // Flag 0x8 marks a loopback interface on Linux. 0x9 has it set and 0x1003 does not.
  AddInterface("lo", "0x9\n", "00:00:00:00:00:00\n");
  // Added before eth0 so that the expected order cannot come from the order of creation.
  AddInterface("wlan0", "0x1003\n", "aa:bb:cc:dd:ee:ff\n");
  AddInterface("eth0", "0x1003\n", "02:fc:00:00:00:01\n");

  EXPECT_EQ(device.UniqueIdentifier(), kHashedMachineId) << "hashed, never the raw machine id";
  EXPECT_EQ(device.Model(), "Workstation 3000");
  EXPECT_EQ(device.Name(), "hangar-7");
  EXPECT_EQ(device.Kind(), DeviceKind::Desktop);
  const auto interfaces = device.NetworkInterfaces();
  ASSERT_EQ(interfaces.size(), 2u) << "loopback is left out";
  EXPECT_EQ(interfaces[0].name, "eth0") << "name order, not directory order";
  EXPECT_EQ(interfaces[1].name, "wlan0");
  EXPECT_EQ(FirstHardwareAddressText(device), "02-FC-00-00-00-01");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(LinuxDevice, FallsBackWhenFilesAreMissing) {
  EXPECT_EQ(device.UniqueIdentifier(), "");
  EXPECT_EQ(warnings.size(), 1u) << "an empty identifier is worth a warning";
  EXPECT_EQ(device.Model(), "Desktop PC");
  EXPECT_EQ(device.Name(), "");
  EXPECT_EQ(FirstHardwareAddressText(device), "") << "no interface at all sends an empty address";

  AddInterface("eth0", "0x1003", "02:fc:00:00:00:01");
  EXPECT_EQ(device.UniqueIdentifier(), kHashedAddress) << "without a machine id the address stands in";
  // The identifier is worked out again on each call: the same device object now prefers the new
  // machine id to the address it used a moment ago.
  Write("var/lib/dbus/machine-id", kMachineId);
  EXPECT_EQ(device.UniqueIdentifier(), kHashedMachineId);
  Write("etc/hostname", "spare-name");
  EXPECT_EQ(device.Name(), "spare-name");
}

TEST_F(LinuxDevice, AFirstInterfaceWithoutAUsableAddressGivesAnEmptyText) {
  AddInterface("eth0", "0x1003", "02:fc:00:00:00:01");
  // No file, one digit short, wrong separators, non-hex digits and a cut-off address. None may
  // fall through to eth0, whose address is good.
  for (const std::string_view address : {"", "02:fc:00:00:00:0", "02-fc-00-00-00-01", "02:fc:zz:00:00:01", "02:"}) {
    AddInterface("a0", "0x1091", address);  // sorts first; a tunnel has no address file
    // On the first pass there is no file to remove, which std::filesystem::remove reports by
    // returning false, not by throwing.
    if (address.empty()) std::filesystem::remove(root / "sys/class/net/a0/address");
    EXPECT_EQ(FirstHardwareAddressText(device), "") << address;
  }
}

TEST(DeviceInfo, FormatsAddressesAndKindNames) {
  EXPECT_EQ(FormatHardwareAddress(Bytes{0x02, 0x00, 0xab, 0x0c, 0xff, 0x10}), "02-00-AB-0C-FF-10");
  EXPECT_EQ(FormatHardwareAddress(Bytes{}), "");
  EXPECT_EQ(DeviceKindName(DeviceKind::Unknown), "Unknown");
  EXPECT_EQ(DeviceKindName(DeviceKind::Handheld), "Handheld");
  EXPECT_EQ(DeviceKindName(DeviceKind::Console), "Console");
  EXPECT_EQ(DeviceKindName(DeviceKind::Desktop), "Desktop");
}

TEST(DeviceInfo, FixedDeviceReportsItsFacts) {
  const FixedDeviceInfo device({.identifier = "id-1", .model = "Phone", .name = "Mine", .kind = DeviceKind::Handheld,
                                .interfaces = {{.name = "wlan0", .hardwareAddress = {}}}});
  EXPECT_EQ(device.UniqueIdentifier(), "id-1");
  EXPECT_EQ(device.Model(), "Phone");
  EXPECT_EQ(device.Name(), "Mine");
  EXPECT_EQ(device.Kind(), DeviceKind::Handheld);
  EXPECT_EQ(FirstHardwareAddressText(device), "");
  // A default fixed device has one interface with a placeholder address, unlike the one above
  // whose address is empty.
  EXPECT_EQ(FirstHardwareAddressText(FixedDeviceInfo()), "02-00-00-00-00-00");
}

}  // namespace
}  // namespace engine

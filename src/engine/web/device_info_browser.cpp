/*
 * Gives the engine a device description drawn from the page and from one small file. The
 * constructor settles the identifier once, reusing the kept one or drawing and writing a new one,
 * while model and kind ask the browser at each call. MakePlatformDeviceInfo picks the file in the
 * save folder.
 */
#include "engine/web/device_info_browser.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/crypto.h"
#include "engine/format.h"
#include "engine/platform_device_info.h"
#include "engine/user_folders.h"

// The browser's platform text as a malloc'd C string ("" when it tells none).
EM_JS(char*, squadron_page_platform, (), {
  const text = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || "";
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

namespace engine {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

bool IsIdentifier(std::string_view text) {
  return text.size() == kIdentifierBytes * 2 &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A text the page computes, copied out of a malloc'd C string.
std::string PageText(char* text) {
  // The copy must come before the free. A null text becomes an empty string, and freeing null does
  // nothing.
  std::string copy = text != nullptr ? text : "";
  std::free(text);
  return copy;
}

}  // namespace

BrowserDeviceInfo::BrowserDeviceInfo(std::filesystem::path idFile, std::function<void(std::string_view)> warn) {
  std::ifstream(idFile) >> identifier_;
  // A missing, cut or altered file fails this check, as 16 bytes must read as exactly 32
  // lower-case hex digits.
  if (IsIdentifier(identifier_)) return;
  identifier_ = ToHex(SecureRandomBytes(kIdentifierBytes));
  std::error_code ignored;
  std::filesystem::create_directories(idFile.parent_path(), ignored);
  std::ofstream out(idFile, std::ios::trunc);
  out << identifier_ << '\n';
  // Flushing here brings a failed open or write to light while it can still be reported. The new
  // identifier serves this session either way.
  if (!out.flush() && warn) {
    warn(Format("The device identifier could not be kept in {0}; the backend will see a new device next time",
                idFile.string()));
  }
}

std::string BrowserDeviceInfo::Model() const {
  const std::string model = PageText(squadron_page_platform());
  return model.empty() ? "Web browser" : model;
}

DeviceKind BrowserDeviceInfo::Kind() const {
  // A browser without matchMedia answers 0 and so counts as a desktop.
  const int coarse = EM_ASM_INT({ return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });
  return coarse != 0 ? DeviceKind::Handheld : DeviceKind::Desktop;
}

std::unique_ptr<DeviceInfo> MakePlatformDeviceInfo(const Settings& settings, std::function<void(std::string_view)> warn) {
  return std::make_unique<BrowserDeviceInfo>(UserSaveFolder(settings) / "device-id", std::move(warn));
}

}  // namespace engine

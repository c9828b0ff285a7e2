#pragma once
// Native services that touch nothing outside the test: they record what the game asked for and
// answer as told.

#include <string>
#include <string_view>
#include <vector>

#include "engine/native_services.h"

namespace engine::test_support {

class RecordingNativeServices final : public NativeServices {
 public:
  bool CopyToClipboard(std::string_view text, std::string* why) override {
    copied.emplace_back(text);
    if (refusal.empty()) return true;
    if (why != nullptr) *why = refusal;
    return false;
  }

  std::vector<std::string> copied;  // every text asked for, refused or not
  std::string refusal;              // when set, every copy is refused with it as the reason
};

}  // namespace engine::test_support

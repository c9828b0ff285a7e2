/*
 * Rebuilds the line in the kept buffer on each Update, then hands it to the text.
 */
#include "app/frame_counter.h"

#include <charconv>
#include <cmath>

#include "engine/time.h"
#include "engine/ui/text.h"

namespace app {
namespace {

void AppendNumber(std::string& out, long long value) {
  // Room for any 64-bit value, at most 20 characters with its sign.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

}  // namespace

void FrameCounter::Update() {
  const engine::Time& time = this->time();
  buffer_.clear();
  buffer_ += "Frame ";
  AppendNumber(buffer_, time.frameCount);
  buffer_ += "   ";
  const float seconds = time.unscaledDeltaTime;
  // A zero delta shows 0 instead of dividing by zero.
  AppendNumber(buffer_, seconds > 0.0f ? std::lround(1.0f / seconds) : 0);
  buffer_ += " fps";
  text_->SetText(buffer_);
}

}  // namespace app

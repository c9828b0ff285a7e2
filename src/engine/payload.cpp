/*
 * Renders a payload for logs, quoting text so that "7" reads differently from the number 7.
 */
#include "engine/payload.h"

namespace engine {

std::string Payload::Describe() const {
  if (IsBool()) return AsBool() ? "true" : "false";
  if (IsInt()) return std::to_string(AsInt());
  if (IsText()) return "\"" + std::string(AsText()) + "\"";
  return "none";
}

}  // namespace engine

/*
 * Forwards clipboard writes to the platform function.
 */
#include "engine/native_services.h"

#include "engine/platform_services.h"

namespace engine {

bool NativeServices::CopyToClipboard(std::string_view text, std::string* why) {
  // Unqualified, the name would find this method and recurse.
  return engine::CopyToClipboard(text, why);
}

}  // namespace engine

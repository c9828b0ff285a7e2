#pragma once

#include <string_view>

namespace engine {

// True when url may carry an access token or a balance: an https URL, or a plain http one to this
// machine (127.x.x.x in dotted digits, [::1] or localhost), where the local emulators answer. The
// scheme and host are compared without regard to letter case. A URL whose authority holds user
// information or a backslash is never secure: URL parsers disagree on which host it names.
bool IsSecureUrl(std::string_view url);

}  // namespace engine

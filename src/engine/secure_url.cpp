#include "engine/secure_url.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The host of a URL's authority ("host:port"), lower case, an IPv6 one with brackets; empty when
// the authority carries user information or a backslash.
std::string HostOf(std::string_view afterScheme) {
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  if (authority.find_first_of("@\\") != std::string_view::npos) return {};
  const auto end = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
  std::string host(authority.substr(0, end));
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

// 127.0.0.0/8 in dotted digits, [::1] or localhost: the machine itself.
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  int digits = 0;
  for (const char c : host) {
    if (c == '.') {
      if (digits == 0) return false;
      ++dots;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0;
}

}  // namespace

bool IsSecureUrl(std::string_view url) {
  if (StartsWithNoCase(url, "https://")) return true;
  constexpr std::string_view kHttp = "http://";
  return StartsWithNoCase(url, kHttp) && IsLoopbackHost(HostOf(url.substr(kHttp.size())));
}

}  // namespace engine

/*
 * Collects the link settings into one run's pages and opens a page with feedback for the player. A
 * value given for open-urls wins over the default, which depends on headless.
 */
#include "ui/web_pages.h"

#include "engine/settings.h"
#include "foundation/string_extensions.h"
#include "ui/toast.h"
#include "ui/url_opener.h"

namespace {

constexpr engine::SettingDeclaration kWebPageSettingList[] = {&kStoreUrl, &kTwitterUrl, &kFacebookUrl, &kOpenUrls};

}  // namespace

engine::SettingGroup WebPageSettingGroup() { return {"Links", kWebPageSettingList}; }

WebPages WebPagesFrom(const engine::Settings& settings, bool headless) {
  WebPages pages;
  pages.store = settings.Get(kStoreUrl);
  pages.twitter = settings.Get(kTwitterUrl);
  pages.facebook = settings.Get(kFacebookUrl);
  pages.openInBrowser = settings.Has(kOpenUrls) ? settings.Get(kOpenUrls) : !headless;
  return pages;
}

bool ShowWebPage(const UrlOpener& opener, std::string_view url) {
  if (opener.Open(url)) return true;
  // With opening switched off the player sees nothing; an empty address does bring the toast while
  // it is on.
  if (opener.IsEnabled()) NativeToast::Show(StringExtensions::Localize("Text_description_page_not_opened"));
  return false;
}

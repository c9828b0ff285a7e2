#include "ui/web_pages.h"

#include "engine/settings.h"
#include "foundation/string_extensions.h"
#include "ui/toast.h"
#include "ui/url_opener.h"

WebPages WebPagesFrom(const engine::Settings& settings, bool headless) {
  WebPages pages;
  pages.store = settings.GetText("store-url", pages.store);
  pages.twitter = settings.GetText("twitter-url", pages.twitter);
  pages.facebook = settings.GetText("facebook-url", pages.facebook);
  pages.openInBrowser = settings.GetBool("open-urls", !headless);
  return pages;
}

bool ShowWebPage(const UrlOpener& opener, std::string_view url) {
  if (opener.Open(url)) return true;
  if (opener.IsEnabled()) NativeToast::Show(StringExtensions::Localize("Text_description_page_not_opened"));
  return false;
}

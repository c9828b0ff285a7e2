/*
 * Opens the store page through ShowWebPage and passes on its result.
 */
#include "services/store_review.h"

#include "ui/web_pages.h"

bool StoreReview::RequestReview() const { return ShowWebPage(Opener_, StoreUrl_); }

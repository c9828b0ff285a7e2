"use strict";

// The redeem page the game opens as "<homeLink>?token=<accessToken>": a small HTML page with the
// account's balance. The token in the address is the only key, so the page refuses every request
// without a current token, tells caches and referrers nothing, and may not be framed by another
// site (which could dress it up to lure clicks).

const logger = require("firebase-functions/logger");

const HTML_ESCAPES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

function escapeHtml(value) {
  return String(value).replace(/[&<>"']/g, (c) => HTML_ESCAPES[c]);
}

function page(title, bodyHtml) {
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>
body { font-family: sans-serif; margin: 2em auto; max-width: 30em; padding: 0 1em; text-align: center; }
.balance { font-size: 2.5em; font-weight: bold; margin: 0.5em 0; }
</style>
</head>
<body>
${bodyHtml}
</body>
</html>
`;
}

function balancePage(account, config) {
  return page("Your reward balance", `<h1>Your reward balance</h1>
<p class="device">${escapeHtml(account.deviceName || account.deviceModel || "This device")}</p>
<p class="balance">${escapeHtml(account.coins)} COINS</p>
<p class="rate">Exchange rate: ${escapeHtml(config.exchangeRate)}</p>`);
}

const REFUSED_PAGE = page("Link not valid", `<h1>This link is not valid</h1>
<p>Open the reward panel in the game again to get a fresh link.</p>`);

const FAILED_PAGE = page("Try again later", `<h1>The balance cannot be shown right now</h1>
<p>Please try again in a moment.</p>`);

function send(res, status, html) {
  res.set({
    "Content-Type": "text/html; charset=utf-8",
    "Cache-Control": "no-store",
    "Content-Security-Policy": "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'; "
      + "base-uri 'none'; form-action 'none'",
    "X-Frame-Options": "DENY",
    "Referrer-Policy": "no-referrer",
    "X-Content-Type-Options": "nosniff",
  });
  res.status(status).send(html);
}

// The HTTP handler of the page over an account store.
function createRedeemPage(store, config) {
  return async (req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.set("Allow", "GET, HEAD");
      send(res, 405, page("Not allowed", "<h1>Only GET is allowed here</h1>"));
      return;
    }
    let account;
    try {
      account = await store.findByToken(req.query.token);
    } catch (error) {
      logger.error("redeem: failed", { error: error instanceof Error ? error.stack : String(error) });
      send(res, 500, FAILED_PAGE);
      return;
    }
    if (account === null) {
      logger.info("redeem: refused a request without a current token");
      send(res, 403, REFUSED_PAGE);
      return;
    }
    send(res, 200, balancePage(account, config));
  };
}

module.exports = { createRedeemPage };

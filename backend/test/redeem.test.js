"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { callWith, clearFirestore, config } = require("./support");

beforeEach(clearFirestore);

async function open(query, method = "GET") {
  const response = await fetch(`${config.homeLink}${query}`, { method });
  return { status: response.status, headers: response.headers, html: await response.text() };
}

test("the redeem page shows the balance of a current token, escaped", async () => {
  const deviceName = "<script>alert('x')</script> & co";
  const { accessToken } = await callWith("login", { deviceId: "device-1", deviceName });
  await callWith("updateCurrency", { deviceId: "device-1", accessToken, wave: "1" });

  const page = await open(`?token=${accessToken}`);
  assert.equal(page.status, 200);
  assert.match(page.headers.get("content-type"), /^text\/html; charset=utf-8/);
  assert.equal(page.headers.get("cache-control"), "no-store");
  assert.match(page.html, /<p class="balance">10 COINS<\/p>/);
  assert.ok(page.html.includes("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; co"));
  assert.ok(page.html.includes("100 COINS = 1 &lt;b&gt;CREDIT&lt;/b&gt; &amp; &quot;more&quot;"));
  assert.ok(!page.html.includes("<script>") && !page.html.includes("<b>"));
});

test("the redeem page refuses any other request", async () => {
  const first = await callWith("login", { deviceId: "device-1" });
  const current = await callWith("login", { deviceId: "device-1" });
  const queries = [
    "",
    "?token=",
    "?token=xyz",
    `?token=${"0".repeat(64)}`,
    `?token=${first.accessToken}`,
    `?token=${current.accessToken.toUpperCase()}`,
    `?token=${current.accessToken}&token=${current.accessToken}`,
  ];
  for (const query of queries) {
    const page = await open(query);
    assert.equal(page.status, 403, query);
    assert.ok(!page.html.includes("COINS"), query);
  }
  assert.equal((await open(`?token=${current.accessToken}`, "POST")).status, 405);
});

test("the redeem page may not be framed and grants no other origin", async () => {
  const { accessToken } = await callWith("login", { deviceId: "device-1" });
  const origin = "https://evil.example";
  for (const [query, method] of [[`?token=${accessToken}`, "GET"], ["?token=xyz", "GET"], [`?token=${accessToken}`, "OPTIONS"]]) {
    const response = await fetch(`${config.homeLink}${query}`, {
      method,
      headers: { Origin: origin, "Access-Control-Request-Method": "GET" },
    });
    const label = `${method} ${query}`;
    assert.equal(response.headers.get("access-control-allow-origin"), null, label);
    if (method === "GET") {
      assert.equal(response.headers.get("x-frame-options"), "DENY", label);
      assert.match(response.headers.get("content-security-policy"), /frame-ancestors 'none'/, label);
    }
  }
});

"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { clientAddress } = require("../functions/src/client_address");

test("the client address is the entry the trusted proxies appended, as a limit key", () => {
  const request = (forwardedFor, peer) => ({ headers: forwardedFor === undefined ? {} : { "x-forwarded-for": forwardedFor }, socket: { remoteAddress: peer } });
  const cases = [
    // X-Forwarded-For, connection peer, trusted proxies, key
    ["203.0.113.7", "10.0.0.1", 1, "203.0.113.7"],
    ["6.6.6.6, 7.7.7.7,203.0.113.7", "10.0.0.1", 1, "203.0.113.7"],
    ["6.6.6.6, 203.0.113.7, 10.1.1.1", "10.0.0.1", 2, "203.0.113.7"],
    ["203.0.113.7", "10.0.0.1", 0, "10.0.0.1"],
    [undefined, "::ffff:10.0.0.1", 1, "10.0.0.1"],
    ["203.0.113.7", "10.0.0.1", 2, "10.0.0.1"],
    ["2001:DB8:1:2:3:4:5:6", undefined, 1, "2001:db8:1:2::/64"],
    ["2001:db8:1:2::ffff", undefined, 1, "2001:db8:1:2::/64"],
    ["2001:db8::1", undefined, 1, "2001:db8:0:0::/64"],
    ["64:ff9b::192.0.2.1", undefined, 1, "64:ff9b:0:0::/64"],
    ["not an address", "10.0.0.1", 1, "unknown"],
    ["203.0.113.7:443", undefined, 1, "unknown"],
    [undefined, undefined, 0, "unknown"],
  ];
  for (const [forwardedFor, peer, proxies, key] of cases) {
    assert.equal(clientAddress(request(forwardedFor, peer), proxies), key, `${forwardedFor} via ${peer}, ${proxies}`);
  }
});

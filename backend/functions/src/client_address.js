"use strict";

// The address a request came from, as the key of the per-address limits. Behind proxies the
// connection's peer is the proxy, and the caller can write any X-Forwarded-For it likes: only the
// entries that trusted proxies appended (the last ones) say where the request came from.

const net = require("node:net");

const UNKNOWN = "unknown";

// The 64-bit network prefix of an IPv6 address: one subscriber usually holds a whole /64, so a
// limit per full address would be a limit per nothing.
function ipv6Network(text) {
  let address = text;
  if (address.includes(".")) {
    // A trailing IPv4 part ("64:ff9b::192.0.2.1") as the last two groups.
    const colon = address.lastIndexOf(":");
    const [a, b, c, d] = address.slice(colon + 1).split(".").map(Number);
    address = `${address.slice(0, colon + 1)}${((a << 8) | b).toString(16)}:${((c << 8) | d).toString(16)}`;
  }
  const [head, tail = ""] = address.split("::");
  const headGroups = head === "" ? [] : head.split(":");
  const tailGroups = tail === "" ? [] : tail.split(":");
  const groups = [...headGroups, ...Array(8 - headGroups.length - tailGroups.length).fill("0"), ...tailGroups];
  return `${groups.slice(0, 4).map((group) => parseInt(group, 16).toString(16)).join(":")}::/64`;
}

// An address as a limit key: IPv4 as it is (also when mapped into IPv6), IPv6 as its /64.
function addressKey(text) {
  const address = String(text ?? "").trim();
  const mapped = /^::ffff:(\d{1,3}(?:\.\d{1,3}){3})$/i.exec(address);
  if (mapped && net.isIPv4(mapped[1])) return mapped[1];
  if (net.isIPv4(address)) return address;
  if (net.isIPv6(address)) return ipv6Network(address.toLowerCase());
  return UNKNOWN;
}

// The client address of an Express request, `trustedProxies` proxies away; requests whose source
// cannot be told share the key "unknown".
function clientAddress(rawRequest, trustedProxies) {
  if (trustedProxies > 0) {
    const header = rawRequest?.headers?.["x-forwarded-for"];
    const hops = String(header ?? "").split(",").map((hop) => hop.trim()).filter((hop) => hop !== "");
    if (hops.length >= trustedProxies) return addressKey(hops[hops.length - trustedProxies]);
  }
  return addressKey(rawRequest?.socket?.remoteAddress);
}

module.exports = { addressKey, clientAddress };

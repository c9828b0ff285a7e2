// The browser build's floating-point text conversions (web/include/charconv, over the toolchain's
// libc++ 13) write and read exactly what the desktop's standard library does: one table program,
// built both ways, prints the same text.
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import assert from "node:assert/strict";
import {fileURLToPath} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");

function run(command, args, options = {}) {
  const result = spawnSync(command, args, {encoding: "utf8", maxBuffer: 64 << 20, ...options});
  assert.equal(result.status, 0, `${command} ${args.join(" ")}:\n${result.stderr}`);
  return result.stdout;
}

test("floating-point to_chars and from_chars match the desktop's", () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "squadron-charconv-"));
  try {
    const table = path.join(here, "charconv_table.cpp");
    run("c++", ["-std=c++20", "-O1", table, "-o", path.join(folder, "native")]);
    run("em++", ["-std=c++20", "-O1", "-isystem", path.join(root, "web/include"), table, "-o", path.join(folder, "web.js")],
      {env: {...process.env, NODE_PATH: ["/usr/share/nodejs", process.env.NODE_PATH].filter(Boolean).join(":")}});
    const desktop = run(path.join(folder, "native"), []).split("\n");
    const browser = run("node", ["--no-experimental-fetch", path.join(folder, "web.js")]).split("\n");
    assert.ok(desktop.length > 1000, "the table printed too little");
    const differing = desktop.map((line, i) => [line, browser[i]]).filter(([a, b]) => a !== b).slice(0, 10);
    assert.deepEqual(differing, [], "desktop vs browser, first differing lines");
    assert.equal(browser.length, desktop.length);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

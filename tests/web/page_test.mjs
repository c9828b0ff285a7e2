// The game's web page in headless Chromium, played with touch events the way a phone sends them:
// it starts, a bought box is opened, two planes merge (and the unlock panel is claimed), hiding the
// page pauses the game, schedules its reminder and saves it, and after a reload the board is as it
// was; with a backend configured the game logs in through the page's fetch; nothing on the console
// is an error or shows the backend's pass phrase. Screenshots of the start screen, the unlock panel
// and the board in play go to SQUADRON_WEB_SHOTS, or else to a folder of this run's own (its path is
// printed), so that runs side by side never write over each other's pictures; the frame rate of a
// full board is printed.
//
// Settings (environment): SQUADRON_WEB_SITE the built page (build/web/site), SQUADRON_WEB_PORT the
// loopback port to serve it on (8300), CHROMIUM the browser (chromium on PATH),
// SQUADRON_BACKEND_URL and SQUADRON_BACKEND_PASS_PHRASE the reward backend (none: played offline).
import {spawn, spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import assert from "node:assert/strict";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(root, process.env.SQUADRON_WEB_SITE || "build/web/site");
const port = Number(process.env.SQUADRON_WEB_PORT || 8300);
const shots = process.env.SQUADRON_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), "squadron-web-shots-"));
const backendUrl = process.env.SQUADRON_BACKEND_URL || "";
const passPhrase = process.env.SQUADRON_BACKEND_PASS_PHRASE || "";
const origin = `http://127.0.0.1:${port}`;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).stdout.trim();
  assert.ok(found, "chromium is not on PATH (tools/web-setup installs it)");
  return found;
}

// A saved game in the store the game writes (one SQLite table of keys and values), made with
// Python's sqlite3: values are kept as their kind, as the game's own store keeps them.
function savedGame(values) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "squadron-web-save-")), "preferences.db");
  const made = spawnSync("python3", ["-c", `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
db.executemany("INSERT INTO preferences VALUES (?, ?)", json.loads(sys.argv[2]).items())
db.commit()
`, file, JSON.stringify(values)], {encoding: "utf8"});
  assert.equal(made.status, 0, made.stderr);
  const bytes = fs.readFileSync(file);
  fs.rmSync(path.dirname(file), {recursive: true, force: true});
  return bytes;
}

// The save key of a player who has finished the guided first game.
const guideDone = {"TutorialId-1": 1};

// The saved game as the browser keeps it (IndexedDB), read with Python's sqlite3: key -> value.
async function readSavedGame(page) {
  const bytes = await page.evaluate(async () => {
    const db = await new Promise((ok, fail) => {
      const request = indexedDB.open("/save");
      request.onsuccess = () => ok(request.result);
      request.onerror = () => fail(request.error);
    });
    const entry = await new Promise((ok, fail) => {
      const read = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/preferences.db");
      read.onsuccess = () => ok(read.result);
      read.onerror = () => fail(read.error);
    });
    db.close();
    return entry ? [...entry.contents] : [];
  });
  if (bytes.length === 0) return {};
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "squadron-web-read-"));
  try {
    fs.writeFileSync(path.join(folder, "preferences.db"), Buffer.from(bytes));
    const read = spawnSync("python3", ["-c", `
import json, sqlite3, sys
print(json.dumps(dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM preferences"))))
`, path.join(folder, "preferences.db")], {encoding: "utf8"});
    assert.equal(read.status, 0, read.stderr);
    return JSON.parse(read.stdout);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Puts a saved game into the browser's storage while the game is not running: IndexedDB, in the
// form the page's save folder keeps its files in.
async function putSavedGame(page, bytes) {
  await page.goto(`${origin}/config.json`);
  await page.evaluate(async (contents) => {
    const db = await new Promise((ok, fail) => {
      const request = indexedDB.open("/save");
      request.onsuccess = () => ok(request.result);
      request.onerror = () => fail(request.error);
    });
    await new Promise((ok, fail) => {
      const files = db.transaction("FILE_DATA", "readwrite");
      const store = files.objectStore("FILE_DATA");
      store.delete(IDBKeyRange.bound("/save/", "/save/\uffff"));
      store.put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents)}, "/save/preferences.db");
      files.oncomplete = ok;
      files.onerror = () => fail(files.error);
    });
    db.close();
  }, [...bytes]);
}

async function serve() {
  const server = spawn(path.join(root, "tools/web-serve"), ["--site", site, String(port)], {stdio: ["ignore", "pipe", "pipe"]});
  for (let tries = 0; tries < 100; ++tries) {
    try {
      if ((await fetch(`${origin}/index.html`)).ok) return server;
    } catch {
      await sleep(100);
    }
  }
  server.kill();
  throw new Error(`tools/web-serve did not answer on ${origin}`);
}

test("the web page plays like the desktop game", async (t) => {
  assert.ok(fs.existsSync(path.join(site, "squadron.wasm")), `no page in ${site}: build it with tools/web`);
  fs.mkdirSync(shots, {recursive: true});
  t.diagnostic(`screenshots: ${shots}`);
  // The page's configuration: the backend the tests started, or none.
  fs.writeFileSync(path.join(site, "config.json"),
    JSON.stringify({settings: {"backend-url": backendUrl, "backend-pass-phrase": passPhrase}}, null, 2));
  const server = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "squadron-web-profile-"));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: [
      // Chromium refuses to start as root with its sandbox.
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
      "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
      "--autoplay-policy=no-user-gesture-required",
    ],
  });
  t.after(async () => {
    await browser.close();
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  });

  const page = await browser.newPage();
  // A phone's portrait screen at the game's own size, so that the page's pixels are the game's.
  await page.setViewport({width: 540, height: 960, hasTouch: true, isMobile: true});
  const errors = [];
  const lines = [];
  page.on("console", (message) => {
    lines.push(message.text());
    // A failed request is reported below with its address.
    if (message.type() === "error" && !message.text().startsWith("Failed to load resource")) errors.push(message.text());
  });
  page.on("response", (response) => {
    // The browser's own look for an icon on the page that stores the saved games is not the game's.
    if (response.status() >= 400 && new URL(response.url()).pathname !== "/favicon.ico") {
      errors.push(`${response.status()} for ${response.url()}`);
    }
  });
  page.on("pageerror", (error) => errors.push(error.message));

  const board = () => page.evaluate(() => JSON.parse(UTF8ToString(Module._squadron_board())));
  const waitForBoard = (predicate, what, timeout = 10000) =>
    page.waitForFunction(`(${predicate})(JSON.parse(UTF8ToString(Module._squadron_board())))`, {timeout})
      .catch(async () => assert.fail(`${what}; the board: ${JSON.stringify(await board())}`));
  // The ms from asking for the page to its first game frame and to a board that takes touches (the
  // loading screen shows in between).
  const openPage = async () => {
    const started = Date.now();
    await page.goto(`${origin}/`, {waitUntil: "load"});
    await page.waitForFunction(() => window.Module && Module.calledRun && Module._squadron_frames_played() > 0,
      {timeout: 20000});
    const firstFrame = Date.now() - started;
    await waitForBoard((b) => b.ready, "the board never took touches");
    return {firstFrame, playable: Date.now() - started};
  };
  const planes = (state) => state.slots.filter((slot) => slot.item === "plane");

  // How soon it is playable is measured and printed (the goal is 3 s on this machine), not asserted:
  // a loaded machine would fail the test for what is no fault of the page.
  await t.test("starts and shows the start screen", async () => {
    const {firstFrame, playable} = await openPage();
    console.log(`first frame ${firstFrame} ms and playable ${playable} ms after the page was asked for (the goal is 3000)`);
    await sleep(500);
    await page.screenshot({path: path.join(shots, "start.png")});
  });

  await t.test("the first load stays under 10 MB", () => {
    const bytes = ["squadron.wasm", "squadron.data", "squadron.js", "index.html", "page.js", "page.css", "config.json"]
      .reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
    console.log(`first load ${(bytes / 1e6).toFixed(2)} MB`);
    assert.ok(bytes < 10e6, `${bytes} bytes`);
  });

  await t.test("logs in to the backend through the page's fetch", {skip: !backendUrl && "no backend configured"},
    async () => {
      await page.waitForFunction(() => true);
      for (let waited = 0; waited < 15000 && !lines.some((l) => l.includes("Got response from getReward")); waited += 200) {
        await sleep(200);
      }
      assert.ok(lines.some((l) => l.includes("Got response from login")), "no answer to login:\n" + lines.join("\n"));
      assert.ok(lines.some((l) => l.includes("Got response from getReward")), "no answer to getReward:\n" + lines.join("\n"));
      assert.ok(!lines.some((l) => l.includes("Task is faulted")), lines.join("\n"));
    });

  await t.test("a bought box opens and two planes merge, by touch", async () => {
    // A player past the guided first game, on the plain board.
    await putSavedGame(page, savedGame({...guideDone, PlayerCoins: "1000"}));
    await openPage();

    for (let bought = 0; bought < 2; ++bought) {
      await page.touchscreen.tap(212, 915);  // the tap box under the board
      await sleep(300);
    }
    await waitForBoard((b) => b.slots.filter((s) => s.item === "box").length === 2, "two bought boxes never landed");
    for (const slot of (await board()).slots.filter((s) => s.item === "box")) {
      await page.touchscreen.tap(slot.left, slot.top);
      await sleep(300);
    }
    await waitForBoard((b) => b.ready && b.slots.filter((s) => s.item === "plane" && s.level === 1).length === 2,
      "the opened boxes gave no two planes of level 1");

    const [from, onto] = planes(await board());
    await page.touchscreen.touchStart(from.left, from.top);
    for (let step = 1; step <= 8; ++step) {
      await page.touchscreen.touchMove(from.left + (onto.left - from.left) * step / 8, from.top + (onto.top - from.top) * step / 8);
      await sleep(16);
    }
    await page.touchscreen.touchEnd();
    await waitForBoard((b) => b.slots.filter((s) => s.item === "plane").length === 1 &&
      b.slots.some((s) => s.item === "plane" && s.level === 2), "the two planes did not merge into a level 2");
    // The first plane of level 2 is announced in the unlock panel, which holds the board until its
    // Claim button is tapped.
    await sleep(1000);
    await page.screenshot({path: path.join(shots, "unlocked.png")});
    await page.touchscreen.tap(270, 808);
    await waitForBoard((b) => b.ready, "the board took no touches after the unlock panel's Claim");
    await sleep(1000);
    await page.screenshot({path: path.join(shots, "board.png")});
  });

  await t.test("a hidden page pauses and saves; shown again it plays on", async () => {
    const before = await readSavedGame(page);
    const other = await browser.newPage();
    await other.goto(`${origin}/config.json`);
    await other.bringToFront();  // the game's page is now hidden, as a phone's tab in the background
    let saved = before;
    for (let waited = 0; waited < 2000 && saved.PlayerTimeOnline === before.PlayerTimeOnline; waited += 100) {
      await sleep(100);
      saved = await readSavedGame(other);
    }
    assert.notEqual(saved.PlayerTimeOnline, before.PlayerTimeOnline, "the pause stamped no last-online time in the save");
    assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
    // The pause schedules the player's reminder with the browser, for as long as the tab stays.
    assert.ok(lines.some((l) => /\[Local-Notification\] notification \d+ is due in \d+ s while the page stays open/.test(l)),
      "the pause scheduled no notification:\n" + lines.join("\n"));
    await page.bringToFront();
    await other.close();
    const frames = await page.evaluate(() => Module._squadron_frames_played());
    await page.waitForFunction((f) => Module._squadron_frames_played() > f + 30, {timeout: 5000}, frames);
    await waitForBoard((b) => b.ready, "the board took no touches after the page came back");
  });

  await t.test("after a reload the board is as it was", async () => {
    const before = planes(await board()).map(({x, y, level}) => ({x, y, level}));
    // Within the time the game promises to have saved what happened.
    await sleep(2500);
    await page.reload({waitUntil: "load"});
    await page.waitForFunction(() => window.Module && Module.calledRun && Module._squadron_frames_played() > 0,
      {timeout: 20000});
    await waitForBoard((b) => b.ready, "the board never took touches after the reload");
    const after = planes(await board()).map(({x, y, level}) => ({x, y, level}));
    assert.deepEqual(after, before);
  });

  await t.test("a full board plays at a measured frame rate", async () => {
    // Level 25 opens all 20 slots; planes of level 12 fill them, and the top row's shoot the waves.
    const full = {...guideDone, PlayerLevel: 25, PlayerCoins: "1000000"};
    for (let x = 0; x < 4; ++x) for (let y = 0; y < 5; ++y) full[`ItemStatic-${x}-${y}`] = 12;
    await putSavedGame(page, savedGame(full));
    await openPage();
    await waitForBoard((b) => b.slots.filter((s) => s.item === "plane").length === 20, "the saved full board did not come back");
    await sleep(2000);
    const frames = async () => page.evaluate(() => Module._squadron_frames_played());
    const first = await frames();
    const started = Date.now();
    await sleep(4000);
    const fps = ((await frames()) - first) / ((Date.now() - started) / 1000);
    const workMs = await page.evaluate(() => Module._squadron_frame_work_ms());
    console.log(`full board: ${fps.toFixed(1)} frames a second in the browser's software GPU (the goal is 60),` +
      ` ${workMs.toFixed(2)} ms of game work a frame`);
    await page.screenshot({path: path.join(shots, "full-board.png")});
    assert.ok(fps > 0);
  });

  await t.test("the console shows no error, nor the backend's pass phrase", () => {
    assert.deepEqual(errors, []);
    // The page's configuration hands the phrase to the game; it must go no further than that.
    // (Counted, not shown, so that a failure does not print it either.)
    const showing = passPhrase ? lines.filter((line) => line.includes(passPhrase)).length : 0;
    assert.equal(showing, 0, `${showing} console lines show the pass phrase`);
  });
});

// The web build in a real headless browser, held like a phone upright and
// played by touch: the agreement, the title's Start and the chapter choice,
// into the prologue; each state's picture is compared with the desktop
// renderer's picture of the same state; then the page is reloaded and the
// title must continue the stored save instead of starting anew.
//
//   node tests/web/browser_test.mjs SITE_DIR OUT_DIR REF_DIR
// REF_DIR holds agreement.png, title.png, prologue.png made by youhe-tool shot.
// Needs puppeteer-core (YOUHE_NODE_MODULES) and Chromium (CHROMIUM or on PATH).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { launchPhone, serve } from "./browser.mjs";

const [siteDir, outDir, refDir] = process.argv.slice(2);
if (!siteDir || !outDir || !refDir) {
  console.error("usage: browser_test.mjs SITE_DIR OUT_DIR REF_DIR");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// Design coordinates (720 x 1600, top left) of what the player touches.
const AGREE = [500, 1200];
const START = [360, 1220];
const CHAPTER_ONE = [360, 460];
// How far a browser picture may drift from the desktop one: mean absolute
// difference over 8-bit channels, on both pictures shrunk to 90 x 200.
const MAX_DIFF = 14;

function fail(msg) {
  throw new Error(msg);
}

class Game {
  constructor(page) {
    this.page = page;
    this.log = [];
    page.on("console", (m) => this.log.push(m.text()));
    page.on("pageerror", (e) => this.log.push("PAGE ERROR " + e.message));
  }
  async waitLog(fragment, seconds = 60, from = 0) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (this.log.slice(from).some((l) => l.includes(fragment))) return;
      await new Promise((r) => setTimeout(r, 100));
    }
    fail(`no "${fragment}" in the game's log after ${seconds} s; the log:\n` + this.log.slice(-40).join("\n"));
  }
  // A finger's tap at a design point, through the page's touch events.
  async tap([x, y]) {
    const box = await (await this.page.$("#canvas")).boundingBox();
    await this.page.touchscreen.tap(box.x + (x / 720) * box.width, box.y + (y / 1600) * box.height);
  }
  async settle(seconds) {
    await new Promise((r) => setTimeout(r, seconds * 1000));
  }
  async shot(name) {
    const el = await this.page.$("#canvas");
    const file = path.join(outDir, name + ".png");
    await el.screenshot({ path: file });
    return file;
  }
}

// Mean absolute difference of two pictures, both shrunk to 90 x 200 RGB
// (ImageMagick does the shrinking, so no picture library is needed here).
function difference(a, b) {
  const raw = (f) => execFileSync("convert", [f, "-resize", "90x200!", "-depth", "8", "rgb:-"], { maxBuffer: 1 << 22 });
  const x = raw(a), y = raw(b);
  if (x.length !== y.length) fail(`pictures of different sizes: ${a} ${b}`);
  let sum = 0;
  for (let i = 0; i < x.length; ++i) sum += Math.abs(x[i] - y[i]);
  return sum / x.length;
}

function compare(name, file) {
  const ref = path.join(refDir, name + ".png");
  const d = difference(file, ref);
  console.log(`${name}: differs from the desktop picture by ${d.toFixed(1)} / 255`);
  if (d > MAX_DIFF) fail(`${name}: the browser's picture differs from the desktop's by ${d.toFixed(1)} (at most ${MAX_DIFF})`);
}

const { server, url } = await serve(siteDir);
const { browser, page } = await launchPhone(path.join(outDir, "profile"));
let status = 0;
try {
  const game = new Game(page);
  const t0 = Date.now();
  await page.goto(url, { waitUntil: "load" });

  // First launch: the agreement, by touch.
  await game.waitLog("进入场景Splash");
  console.log(`first frame after ${Date.now() - t0} ms`);
  await game.settle(1.5);
  compare("agreement", await game.shot("agreement"));
  await game.tap(AGREE);
  await game.waitLog("进入场景Title");
  await game.waitLog("无法获取到存档");  // a new player: nothing stored yet
  await game.settle(2.5);
  compare("title", await game.shot("title"));

  // Start, then chapter one: into the prologue.
  const started = game.log.length;
  await game.tap(START);
  await game.settle(1.0);
  await game.tap(CHAPTER_ONE);
  await game.waitLog("地图号1000", 60, started);
  // The chapter choice has stored the chapter's start state by now.
  await game.settle(3.0);
  compare("prologue", await game.shot("prologue"));
  // The page goes to the background: what was stored reaches the browser's storage.
  await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
  await game.settle(1.0);

  // Reload: no agreement again, and Start continues the save.
  const mark = game.log.length;
  await page.reload({ waitUntil: "load" });
  await game.waitLog("进入场景Title", 60, mark);
  await game.waitLog("解密完成", 30, mark);
  if (game.log.slice(mark).some((l) => l.includes("无法获取到存档"))) fail("after a reload the title found no save");
  await game.settle(2.5);
  await game.tap(START);
  await game.waitLog("地图号1000", 30, mark);
  await game.settle(2.0);
  await game.shot("continued");
  const errors = game.log.filter((l) => l.startsWith("[error]") || l.startsWith("PAGE ERROR"));
  if (errors.length) fail("the game logged errors:\n" + errors.join("\n"));
  console.log("web: the agreement, the title and the prologue by touch, and the save kept across a reload");
} catch (e) {
  console.error(String(e.stack || e));
  status = 1;
} finally {
  await browser.close();
  server.kill();
}
process.exit(status);

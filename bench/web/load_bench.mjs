// The web build's sizes and its time to the first frame in a headless
// browser held like a phone: cold (a fresh profile: nothing cached, no
// storage) and warm (the same profile again: the HTTP cache revalidates,
// the storage holds the agreement). The first frame is the moment the game's
// log says the start-up scene was entered (it draws in that frame).
//   node bench/web/load_bench.mjs SITE_DIR [RUNS]     (YOUHE_NODE_MODULES as for the browser test)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { launchPhone, serve } from "../../tests/web/browser.mjs";

const [siteDir, runsText] = process.argv.slice(2);
if (!siteDir) {
  console.error("usage: load_bench.mjs SITE_DIR [RUNS]");
  process.exit(2);
}
const runs = Number(runsText || 3);

const kb = (n) => (n / 1024).toFixed(0) + " KB";
console.log("sizes (raw / gzip -9):");
let totalGz = 0;
for (const f of ["youhe.wasm", "youhe.js", "youhe.worker.js", "youhe.data", "index.html", "shell.js"]) {
  const p = path.join(siteDir, f);
  if (!fs.existsSync(p)) continue;
  const raw = fs.readFileSync(p);
  const gz = zlib.gzipSync(raw, { level: 9 }).length;
  totalGz += gz;
  console.log(`  ${f.padEnd(16)} ${kb(raw.length).padStart(9)} / ${kb(gz).padStart(9)}`);
}
console.log(`  ${"all".padEnd(16)} ${"".padStart(9)}   ${kb(totalGz).padStart(9)}`);

const { server, url } = await serve(siteDir);
async function firstFrame(profile) {
  const { browser, page } = await launchPhone(profile);
  try {
    const t0 = Date.now();
    const seen = new Promise((resolve) => page.on("console", (m) => { if (m.text().includes("进入场景Splash")) resolve(Date.now()); }));
    await page.goto(url, { waitUntil: "load" });
    const t = await Promise.race([seen, new Promise((_, rej) => setTimeout(() => rej(new Error("no first frame in 120 s")), 120000))]);
    await new Promise((r) => setTimeout(r, 500));
    return t - t0;
  } finally {
    await browser.close();
  }
}
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `min ${s[0]} ms, median ${s[Math.floor(s.length / 2)]} ms, max ${s[s.length - 1]} ms`;
};
const cold = [], warm = [];
try {
  for (let i = 0; i < runs; ++i) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "youhe-web-bench-"));
    cold.push(await firstFrame(profile));
    warm.push(await firstFrame(profile));
    fs.rmSync(profile, { recursive: true, force: true });
  }
} finally {
  server.kill();
}
console.log(`first frame, cold: ${stats(cold)} (${runs} runs)`);
console.log(`first frame, warm: ${stats(warm)} (${runs} runs)`);

// What the browser test and the web benchmark share: the local server and a
// headless Chromium held like a phone (360 x 800 CSS pixels at 2x, touch).
// puppeteer-core comes from YOUHE_NODE_MODULES (the per-user web cache),
// Chromium from CHROMIUM or the PATH.
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const here = path.dirname(new URL(import.meta.url).pathname);
export const root = path.resolve(here, "..", "..");

function puppeteer() {
  const modules = process.env.YOUHE_NODE_MODULES;
  if (!modules) throw new Error("YOUHE_NODE_MODULES must name the node_modules folder that holds puppeteer-core");
  return createRequire(path.join(modules, "index.js"))("puppeteer-core");
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

// tools/web/serve.py on a free port; resolves to { server, url }.
export async function serve(siteDir) {
  const server = spawn("python3", [path.join(root, "tools/web/serve.py"), siteDir, "--port", "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (d) => {
      text += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve(m[0]);
    });
    server.on("exit", (c) => reject(new Error("the server stopped: " + c)));
    setTimeout(() => reject(new Error("the server did not start")), 10000);
  });
  return { server, url };
}

// A browser with its own profile folder (its cache and storage live there).
export async function launchPhone(profileDir) {
  const args = ["--headless=new", "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                `--user-data-dir=${profileDir}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer().launch({ executablePath: findChromium(), args, headless: true });
  const page = await browser.newPage();
  await page.emulate({
    userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile",
    viewport: { width: 360, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false },
  });
  return { browser, page };
}

// The web page's measure, with the site served by scripts/serve-web.py:
// - its files, raw and as the brotli and gzip copies that travel;
// - the bytes a first visit and a repeat visit transfer;
// - the time from navigation to the first painted window, as the page marks
//   it through the Performance API: cold (a fresh browser context) on
//   localhost, side by side with an empty Qt window started by the same page
//   (the floor), warm (a reload), offline, and cold on two throttled links;
// - the memory the browser's processes hold with the window shown.
//
//   node bench/web/web_page.mjs SITE_DIR EMPTY_SITE_DIR [RUNS]
import { execFileSync } from "node:child_process";
import { existsSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { launchChromium, serveSite, windowPainted } from "../../tests/web/browser.mjs";

const site = resolve(process.argv[2]);
const emptySite = resolve(process.argv[3]);
const runs = Number(process.argv[4] || 9);
const MB = (n) => (n < 1e6 ? (n / 1e3).toFixed(1) + " KB" : (n / 1e6).toFixed(2) + " MB");
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fmt = (values) => `median ${Math.round(median(values))} ms (${values.map(Math.round).join(", ")})`;
// The links of the measure, as the DevTools protocol takes them (bytes a second).
const LINKS = [
  ["fast 4G, 9 Mbit/s, 40 ms", { latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 }],
  ["slow, 1.6 Mbit/s, 150 ms", { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 }],
];

const size = (name) => (existsSync(name) ? statSync(name).size : 0);
console.log("file                     raw    brotli      gzip");
for (const name of ["cartouchery.html", "cartouchery.css", "loader.js", "cartouchery.js", "cartouchery.wasm"]) {
  const file = join(site, name);
  console.log(`${name.padEnd(18)} ${MB(size(file)).padStart(9)} ${MB(size(file + ".br")).padStart(9)} ` +
              `${MB(size(file + ".gz")).padStart(9)}`);
}

async function painted(page) {
  await windowPainted(page);
  return page.evaluate(() => performance.getEntriesByName("cartouchery-window-painted")[0].startTime);
}

// One cold start in a fresh context, on the given link.
async function cold(browser, url, link = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (link) {
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, ...link });
  }
  await page.goto(url);
  const time = await painted(page);
  await context.close();
  return time;
}

const server = await serveSite(site);
const empty = await serveSite(emptySite, "/empty/");
const browser = await launchChromium();
try {
  // What travels: a first visit until the service worker has kept the
  // build, then a second visit.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  server.sent.bytes = 0;
  await page.goto(server.url);
  await painted(page);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const first = server.sent.bytes;
  server.sent.bytes = 0;
  await page.reload();
  await painted(page);
  console.log(`transferred (bodies): first visit ${MB(first)}, repeat visit ${MB(server.sent.bytes)}`);

  const warm = [], offline = [];
  for (let i = 0; i < runs; i++) {
    await page.reload();
    warm.push(await painted(page));
  }
  await page.setOfflineMode(true);
  for (let i = 0; i < runs; i++) {
    await page.reload();
    offline.push(await painted(page));
  }
  await page.setOfflineMode(false);

  // The program and the empty window in turn, so that both meet the same
  // machine.
  const program = [], floor = [];
  for (let i = 0; i < runs; i++) {
    program.push(await cold(browser, server.url));
    floor.push(await cold(browser, empty.url));
  }
  console.log(`navigation to the first painted window, cold: ${fmt(program)}`);
  console.log(`  the empty Qt window, cold:                  ${fmt(floor)}`);
  console.log(`  ratio of the medians: ${(median(program) / median(floor)).toFixed(2)}`);
  console.log(`navigation to the first painted window, warm: ${fmt(warm)}`);
  console.log(`navigation to the first painted window, offline: ${fmt(offline)}`);
  for (const [name, link] of LINKS) {
    const times = [];
    for (let i = 0; i < Math.min(runs, 3); i++) times.push(await cold(browser, server.url, link));
    console.log(`navigation to the first painted window, cold on ${name}: ${fmt(times)}`);
  }

  // Memory with the window shown: the renderer's and the GPU process's
  // resident sets, and the page's JavaScript heap.
  const { JSHeapUsedSize } = await page.metrics();
  const processes = execFileSync("ps", ["-eo", "rss=,args="], { encoding: "utf8" }).split("\n")
    .filter((line) => line.includes("chromium") && /--type=(renderer|gpu-process)/.test(line));
  const rss = (type) => Math.max(0, ...processes.filter((l) => l.includes(`--type=${type}`))
    .map((l) => Number(l.trim().split(/\s+/)[0]) * 1024));
  console.log(`memory: renderer ${MB(rss("renderer"))} resident, GPU process ${MB(rss("gpu-process"))} ` +
              `resident, JavaScript heap ${MB(JSHeapUsedSize)} used`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await empty.close();
}

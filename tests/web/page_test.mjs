// The web page in a real browser: Debian's headless Chromium, driven with
// its own mouse and keyboard, on the site served from 127.0.0.1.
//
//   node page_test.mjs SITE_DIR LINUX_PROGRAM
//
// The Linux program, run first on a private X screen, gives what the page
// must show and save: its start screen, its window after B, A and C, and its
// bitmap of BAC.
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { launchChromium, serveSite, windowPainted } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2]);
const linuxProgram = process.argv[3] ? resolve(process.argv[3]) : "";
const WIDTH = 591, HEIGHT = 521;
// Top-left corners of the keys (60 x 60) and points on the buttons.
const KEYS = { A: [42, 200], B: [98, 201], C: [154, 201] };
const SAVE = [239, 464], CLEAR = [360, 464];
const MOBILE = "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) " +
               "Chrome/120.0 Mobile Safari/537.36";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The centre of each letter key in window pixels, from the window's own
// description: a key is a shown picture of its letter's raised face, placed
// in twips (15 to the pixel) inside the frames that hold it.
function keyCentres() {
  const centres = {};
  const walk = (control, x, y, shown) => {
    for (const child of control.children || []) {
      const [cx, cy] = child.position || [0, 0];
      const visible = shown && child.visible !== false;
      const key = (child.picture || "").match(/^key-up-([A-Z])\./);
      if (key && visible) centres[key[1]] = [(x + cx) / 15 + 30, (y + cy) / 15 + 30];
      walk(child, x + cx, y + cy, visible);
    }
  };
  walk(JSON.parse(readFileSync(join(here, "../../app/layout.json"), "utf8")).form, 0, 0, true);
  return centres;
}

let passed = 0;
const failures = [];
function check(condition, what) {
  if (condition) passed++;
  else {
    failures.push(what);
    console.log("FAIL:", what);
  }
}

const rgb = (p, i) => `rgb(${p[i]}, ${p[i + 1]}, ${p[i + 2]})`;

// Where two 591 x 521 pictures differ, named by pixel; the actual one may be
// `scale` times larger, each window pixel a block of device pixels.
function differences(expected, actual, scale = 1) {
  const found = [];
  const stride = WIDTH * scale * 3;
  for (let y = 0; y < HEIGHT; y++)
    for (let x = 0; x < WIDTH; x++) {
      const e = (y * WIDTH + x) * 3;
      for (let dy = 0; dy < scale; dy++)
        for (let dx = 0; dx < scale; dx++) {
          const a = (y * scale + dy) * stride + (x * scale + dx) * 3;
          if (actual[a] !== expected[e] || actual[a + 1] !== expected[e + 1] || actual[a + 2] !== expected[e + 2]) {
            found.push({ x, y, text: `(${x}, ${y}) is ${rgb(actual, a)}, expected ${rgb(expected, e)}` });
            dy = dx = scale;
          }
        }
    }
  return found;
}

function described(found) {
  return found.length
    ? `${found.length} pixels differ, first ${found.slice(0, 4).map((d) => d.text).join("; ")}`
    : "equal";
}

// Part of the page as raw RGB, through ImageMagick, at the page's ratio.
// Taken from the viewport as it is: a capture beyond it has Chromium resize
// the page for a moment, to 1 x 1 pixel, and the program's window with it,
// which lets go of a key held down meanwhile and so hides whether it would.
async function pixels(page, clip) {
  const png = await page.screenshot({ clip, captureBeyondViewport: false });
  return execFileSync("convert", ["png:-", "-depth", "8", "rgb:-"], { input: png, maxBuffer: 64 << 20 });
}

async function windowPixels(page) {
  const box = await (await page.$("#screen")).boundingBox();
  return pixels(page, { x: box.x, y: box.y, width: WIDTH, height: HEIGHT });
}

// Waits until the window shows the expected pixels; the differences left
// when it does not within the time. With `away`, waits until it does not.
async function shows(page, expected, scale = 1, timeout = 20000, away = false) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = differences(expected, await windowPixels(page), scale);
    if (!found.length !== away || Date.now() > end) return found;
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Checks that the window comes to show the expected pixels, naming those
// that differ when it does not.
async function checkShows(page, expected, what, scale = 1) {
  const found = await shows(page, expected, scale);
  check(!found.length, `${what}: ${described(found)}`);
}

async function click(page, [x, y], button = "left") {
  const box = await (await page.$("#screen")).boundingBox();
  await page.mouse.click(box.x + x, box.y + y, { button });
}

// Opens the program's menu with a right click on the window's background,
// over a window that shows `under`, and waits until it is drawn.
async function openMenu(page, under) {
  await click(page, [5, 90], "right");
  await shows(page, under, 1, 10000, true);
  await new Promise((r) => setTimeout(r, 300)); // drawn whole
}

// The lines of text in the menu, read from its pixels over a window that
// shows `under`: where each line's ink begins and ends, measured from the
// menu's left and right edges, and each group of words on the line (the
// command, then its keys) as a picture of its own ink, in screen order.
async function menuLines(page, under) {
  const pixels = await windowPixels(page);
  const menu = differences(under, pixels);
  if (!menu.length) return [];
  const left = Math.min(...menu.map((d) => d.x)) + 3, right = Math.max(...menu.map((d) => d.x)) - 3;
  const top = Math.min(...menu.map((d) => d.y)) + 3, bottom = Math.max(...menu.map((d) => d.y)) - 3;
  const at = (x, y) => (y * WIDTH + x) * 3;
  const counts = new Map();
  for (let y = top; y <= bottom; y++) {
    const colour = rgb(pixels, at(left, y));
    counts.set(colour, (counts.get(colour) || 0) + 1);
  }
  const ground = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  const g = ground.match(/\d+/g).map(Number);
  const ink = (x, y) => Math.abs(pixels[at(x, y)] - g[0]) + Math.abs(pixels[at(x, y) + 1] - g[1]) +
                        Math.abs(pixels[at(x, y) + 2] - g[2]) > 60;
  // A line of ink across most of the menu is a separator, not text.
  const inked = (y) => {
    let n = 0;
    for (let x = left; x <= right; x++) n += ink(x, y);
    return n > 0 && n < (right - left) * 0.6;
  };
  const lines = [];
  for (let y = top; y <= bottom; y++) {
    if (!inked(y)) continue;
    const from = y;
    while (y < bottom && inked(y + 1)) y++;
    const columns = [];
    for (let x = left; x <= right; x++)
      for (let yy = from; yy <= y; yy++) if (ink(x, yy)) { columns.push(x); break; }
    // Words are a few pixels apart; the keys stand well away from the command.
    const groups = [];
    for (const x of columns) {
      if (groups.length && x - groups.at(-1)[1] < 12) groups.at(-1)[1] = x;
      else groups.push([x, x]);
    }
    const picture = ([x0, x1]) => {
      const rows = [];
      for (let yy = from; yy <= y; yy++) {
        let row = "";
        for (let x = x0; x <= x1; x++) row += ink(x, yy) ? "#" : ".";
        if (row.includes("#")) rows.push(row);
      }
      return rows.join("\n");
    };
    lines.push({ left: columns[0] - left, right: right - columns.at(-1), groups: groups.map(picture) });
  }
  return lines;
}

async function reasonShown(page) {
  await page.waitForSelector("#failed:not([hidden])", { timeout: 30000 });
  return page.$eval("#reason", (e) => e.textContent);
}

// Downloads land in a folder of the test's; each resolves with its file.
async function downloads(browser, folder) {
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
  const names = new Map();
  const waiting = [];
  cdp.on("Browser.downloadWillBegin", (e) => names.set(e.guid, e.suggestedFilename));
  cdp.on("Browser.downloadProgress", (e) => {
    if (e.state === "completed") waiting.shift()?.(names.get(e.guid));
  });
  return () => new Promise((resolve, reject) => {
    waiting.push(resolve);
    setTimeout(() => reject(new Error("no download within 30 s")), 30000);
  });
}

// Each compressed copy in the site unpacks to the file beside it; the
// program has both.
function checkCompressedCopies() {
  const names = readdirSync(site, { recursive: true });
  for (const [suffix, unpack] of [[".br", brotliDecompressSync], [".gz", gunzipSync]]) {
    check(names.includes("cartouchery.wasm" + suffix), `the site has cartouchery.wasm${suffix}`);
    for (const name of names.filter((n) => n.endsWith(suffix) && names.includes(n.slice(0, -suffix.length)))) {
      const same = unpack(readFileSync(join(site, name))).equals(readFileSync(join(site, name.slice(0, -suffix.length))));
      check(same, `${name} unpacks to ${name.slice(0, -suffix.length)}`);
    }
  }
}

// The bytes at a URL, as a client that takes no encoding gets them.
function fetched(url, headers = {}) {
  return new Promise((resolve, reject) =>
    get(url, { headers }, (response) => {
      const parts = [];
      response.on("data", (part) => parts.push(part));
      response.on("end", () => resolve(Object.assign(Buffer.concat(parts),
                                                     { status: response.statusCode, headers: response.headers })));
    }).on("error", reject));
}

// The server sends the copy that was asked for.
async function checkEncodings(url) {
  for (const [accept, expected] of [["br, gzip", "br"], ["gzip", "gzip"], ["identity", undefined]]) {
    const encoding = (await fetched(url + "cartouchery.wasm", { "Accept-Encoding": accept })).headers["content-encoding"];
    check(encoding === expected, `asked for "${accept}", the server sends ${expected || "no encoding"}, found ${encoding}`);
  }
}

// A second build of the site, as the next release would make it: its
// program's .js and .wasm changed a little (the .js marks the page it runs
// in, the .wasm carries a custom section named "build"), its page naming the
// new program's size, and its service worker made by the build's own step.
// The files that differ, by name.
function secondBuild(work) {
  const folder = join(work, "second-build");
  mkdirSync(folder);
  for (const name of readdirSync(site).filter((n) => /^(index\.html|cartouchery\.(html|css|js|wasm|ico)|loader\.js|page-texts\.js|cartouchery-64\.png)$/.test(n)))
    copyFileSync(join(site, name), join(folder, name));
  const section = Buffer.from([0, 7, 5, ...Buffer.from("build"), 2]);
  const wasm = Buffer.concat([readFileSync(join(site, "cartouchery.wasm")), section]);
  const files = {
    "cartouchery.js": Buffer.concat([readFileSync(join(site, "cartouchery.js")), Buffer.from("\nwindow.cartoucheryBuild = 2;\n")]),
    "cartouchery.wasm": wasm,
  };
  for (const page of ["index.html", "cartouchery.html"])
    files[page] = Buffer.from(readFileSync(join(site, page), "utf8")
      .replace(/data-wasm-bytes="\d+"/, `data-wasm-bytes="${wasm.length}"`));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
  const source = resolve(here, "../..");
  execFileSync("cmake", [`-DSOURCE_DIR=${source}`, `-DWEB_DIR=${join(source, "web")}`, `-DSITE_DIR=${folder}`,
                         "-P", join(source, "web/offline-site.cmake")], { stdio: "inherit" });
  files["service-worker.js"] = readFileSync(join(folder, "service-worker.js"));
  return { files, wasmBytes: wasm.length };
}

// Which build each part of a page came from: its page, its .js, its .wasm.
async function buildsRun(page, second) {
  await windowPainted(page, 60000);
  return page.evaluate((bytes) => [
    document.querySelector("script[data-program]").dataset.wasmBytes === String(bytes) ? 2 : 1,
    window.cartoucheryBuild || 1,
    window.wasmBuild,
  ].join(" "), second.wasmBytes);
}

// Has the browser look for a new service worker, and waits until it has
// installed it or given it up: whether one now waits to take over.
function newWorkerWaits(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    while (registration.installing) await new Promise((r) => setTimeout(r, 100));
    return Boolean(registration.waiting);
  });
}

// Lets the waiting worker take over, as "Use it now" does, and waits for
// the page that it reloads.
async function takeOver(page) {
  await Promise.all([page.waitForNavigation({ timeout: 60000 }), page.evaluate(async () => {
    (await navigator.serviceWorker.getRegistration()).waiting.postMessage("take-over");
  })]);
}

async function main() {
  if (!linuxProgram || !existsSync(linuxProgram))
    throw new Error(`no Linux program to compare with ("${process.argv[3] || ""}"): configure the wasm ` +
                    "preset with -DCARTOUCHERY_LINUX_PROGRAM=build/release/cartouchery, as scripts/test-web.sh does");
  const work = mkdtempSync(join(tmpdir(), "cartouchery-web-"));
  execFileSync("/usr/bin/python3", [join(here, "linux_reference.py"), linuxProgram, work], { stdio: "inherit" });
  const linux = (name) => readFileSync(join(work, name));
  checkCompressedCopies();
  const server = await serveSite(site);
  await checkEncodings(server.url);
  const browser = await launchChromium();
  try {
    await browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin,
                                                              ["clipboard-read", "clipboard-write",
                                                               "clipboard-sanitized-write"]);
    const page = await browser.newPage();
    page.on("pageerror", (e) => check(false, `no error in the page: ${e.message}`));
    await page.setViewport({ width: 1000, height: 900 });
    // Every value the loading bar shows, as it shows it, watched from the
    // document's start: the program may have arrived before the page's
    // parsing ends.
    await page.evaluateOnNewDocument(() => {
      window.barShown = [];
      new MutationObserver((changes) => {
        for (const { target } of changes) if (target.id === "progress") window.barShown.push(target.position);
      }).observe(document, { attributes: true, subtree: true });
    });
    server.sent.bytes = 0;
    await page.goto(server.url);
    await windowPainted(page);
    const received = await page.$eval("#received", (e) => e.textContent);
    const shown = await page.evaluate(() => window.barShown);
    check(/^(\d+\.\d) MB of \1 MB$/.test(received), `the loading bar ends at the whole program: "${received}"`);
    check(shown.length > 0 && shown.every((p) => p <= 1) && shown.at(-1) === 1,
          `the loading bar never passes 100 % and ends at 100 %: ${shown.map((p) => Math.round(p * 100)).join(", ")}`);
    const wasm = readFileSync(join(site, "cartouchery.wasm")).length;
    const sent = await page.evaluate(() => performance.getEntriesByType("resource")
      .filter((e) => e.name.endsWith(".wasm")).map((e) => e.encodedBodySize)[0]);
    check(sent > 0 && sent < wasm / 2, `the program travels compressed: ${sent} of ${wasm} bytes`);
    check(await page.title() === "The Cartouchery", `the title "The Cartouchery", found "${await page.title()}"`);
    const box = await (await page.$("#screen")).boundingBox();
    check(box.width === WIDTH && box.height === HEIGHT, `the window ${WIDTH} x ${HEIGHT}, found ${box.width} x ${box.height}`);
    const start = linux("start.rgb");
    const first = differences(start, await windowPixels(page));
    check(!first.length, `the start screen equals Linux's: ${described(first)}`);

    // A key shows its pressed face while the button is down. The first visit
    // keeps the site for offline use meanwhile; the press waits for that.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    // The worker takes its copies through the browser's cache, which only
    // asks whether the page's are current: the program travels once.
    const travelled = readFileSync(join(site, "cartouchery.wasm.br")).length;
    check(server.sent.bytes >= travelled && server.sent.bytes < 1.5 * travelled,
          `a first visit, the worker's copies kept, sends the program once: ${server.sent.bytes} bytes sent, ` +
          `the program ${travelled}`);
    const [bx, by] = KEYS.B;
    await page.mouse.move(box.x + bx + 30, box.y + by + 30);
    await page.mouse.down();
    const pressed = await shows(page, start, 1, 20000, true);
    check(pressed.length && pressed.every(({ x, y }) => x >= bx && x < bx + 60 && y >= by && y < by + 60),
          `while the mouse is down on B, only B's face changes: ${described(pressed)}`);
    await page.mouse.up();

    for (const key of "AC") await click(page, [KEYS[key][0] + 30, KEYS[key][1] + 30]);
    const written = linux("written.rgb");
    await checkShows(page, written, "after B, A and C the window equals Linux's");

    // Clear, then the same name typed.
    await click(page, CLEAR);
    await checkShows(page, start, "Clear empties the strip");
    await page.keyboard.type("bac");
    await checkShows(page, written, "typing b, a, c writes BAC");
    // Copy puts one clipboard item on the browser's clipboard, with the
    // picture Save writes and the signs as text, and says nothing more.
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    const copied = await page.waitForFunction(async () => {
      const items = await navigator.clipboard.read();
      if (!items.length || !items[0].types.includes("image/png")) return null;
      const png = new Uint8Array(await (await items[0].getType("image/png")).arrayBuffer());
      const text = items[0].types.includes("text/plain") ? await (await items[0].getType("text/plain")).text() : "";
      const size = (at) => (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
      return { items: items.length, types: items[0].types.join(" "), width: size(16), height: size(20), text };
    }, { timeout: 10000 }).then((h) => h.jsonValue(), () => ({}));
    check(copied.items === 1 && copied.width === 567 && copied.height === 53 &&
          copied.text === "\u{130C0}\u{1313F}\u{133A1}",
          `Copy puts one item with a 567 x 53 PNG and the signs of BAC: ${JSON.stringify(copied)}`);
    const notice = await page.$eval("#notice", (e) => e.textContent);
    check(notice === "", `a copy that took both forms says nothing: "${notice}"`);

    // Save: the browser's own prompt asks for the name; a name of another
    // type is refused with a message and asked again; the download is the
    // desktop's bitmap, named as given.
    const downloaded = await downloads(browser, work);
    const answers = ["BAC.jpg", "OK", "folder/mummy"];
    const asked = [];
    page.on("dialog", async (dialog) => {
      asked.push(`${dialog.type()}: ${dialog.message()} [${dialog.defaultValue()}]`);
      const answer = answers.shift();
      if (dialog.type() === "prompt") await dialog.accept(answer);
      else await dialog.accept();
    });
    let download = downloaded();
    await click(page, SAVE);
    const bitmapName = await download;
    check(asked.length === 3 && asked[0].startsWith("prompt") && asked[0].endsWith("[BAC.bmp]") &&
          asked[1].startsWith("alert") && asked[1].includes("BAC.jpg") && asked[2].startsWith("prompt") &&
          !/\/home|web_user/.test(asked[1]),
          `Save asks for a name, suggesting BAC.bmp, and refuses a .jpg naming it as given: ${asked.join(" | ")}`);
    check(bitmapName === "mummy.bmp", `the download is named mummy.bmp, found ${bitmapName}`);
    const bitmap = existsSync(join(work, "mummy.bmp")) ? readFileSync(join(work, "mummy.bmp")) : Buffer.alloc(0);
    check(bitmap.length >= 26 && bitmap.toString("latin1", 0, 2) === "BM" &&
          bitmap.readInt32LE(18) === 567 && bitmap.readInt32LE(22) === 53,
          `a 567 x 53 bitmap, found ${bitmap.length} bytes`);
    check(bitmap.equals(linux("BAC.bmp")), "the downloaded bitmap is byte for byte the Linux program's");

    answers.push("BAC.png");
    download = downloaded();
    await click(page, SAVE);
    const pngName = await download;
    const png = existsSync(join(work, "BAC.png")) ? readFileSync(join(work, "BAC.png")) : Buffer.alloc(0);
    check(pngName === "BAC.png" && png.length > 24 && png.readUInt32BE(16) === 567 && png.readUInt32BE(20) === 53,
          `a .png name downloads a 567 x 53 PNG picture, found ${pngName}, ${png.length} bytes`);

    // The keys: a click elsewhere on the page takes them from the program, a
    // click on its window's background gives them back; so does coming back
    // from the licences through Back.
    await page.click(".help");
    await page.keyboard.type("d");
    const away = await shows(page, written, 1, 1500, true);
    check(!away.length, `a letter typed after a click elsewhere on the page writes nothing: ${described(away)}`);
    await click(page, [5, 140]);
    await page.keyboard.type("d");
    check((await shows(page, written, 1, 10000, true)).length > 0,
          "a click on the window's background gives it the keys again");
    await page.keyboard.press("Backspace");
    await checkShows(page, written, "Backspace after it takes the letter away");
    check(await page.evaluate(() => getComputedStyle(document.getElementById("window")).outlineStyle) === "solid",
          "the window shows a focus ring while it has the keys");
    await Promise.all([page.waitForNavigation(), page.click("a[href='licenses/']")]);
    await Promise.all([page.waitForNavigation(), page.goBack()]);
    await windowPainted(page);
    await page.keyboard.press("Delete");
    await checkShows(page, start, "after Back from the licences, Delete clears the strip");
    await page.keyboard.type("bac");
    await checkShows(page, written, "after Back from the licences, typing b, a, c writes BAC");
    // Keys and signs opens over the window, Escape closes it, and the keys
    // come back to the program.
    await page.keyboard.press("F1");
    check((await shows(page, written, 1, 10000, true)).length > 0, "F1 opens Keys and signs over the window");
    await page.keyboard.press("Escape");
    await checkShows(page, written, "Escape closes Keys and signs");
    await page.keyboard.type("d");
    check((await shows(page, written, 1, 10000, true)).length > 0, "after Keys and signs has closed, typing writes");
    await page.keyboard.press("Backspace");
    await checkShows(page, written, "and Backspace takes the letter away");

    // Screen readers: the page's accessibility tree holds each key and
    // button of the window with its name and description, and the strip as
    // a text that follows it; a press through the tree goes the way of a
    // click, refusals included.
    const cdp = await page.target().createCDPSession();
    const tree = async () => (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => !n.ignored);
    const findNode = (nodes, role, name) => nodes.find((n) => n.role?.value === role && n.name?.value === name);
    const nodes = await tree();
    const controls = [..."ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Clear", "Save"];
    const unnamed = controls.filter((name) => !findNode(nodes, "button", name)?.description?.value);
    check(!unnamed.length, `the tree holds the ${controls.length} keys and buttons, each described; ` +
          `missing or undescribed: ${unnamed.join(" ") || "none"}`);
    for (const [key, description] of [["A", "vulture"], ["B", "foot"], ["C", "basket with handle"]]) {
      const found = findNode(nodes, "button", key)?.description?.value;
      check(found === description, `the key ${key} is described as "${description}", found "${found}"`);
    }
    const stripSays = "foot, vulture, basket with handle";
    check(findNode(nodes, "StaticText", stripSays), `the strip reads "${stripSays}" after B, A, C`);
    // A screen reader goes through them as the eye does: the strip, the keys
    // row by row, then Save and Clear as they stand side by side.
    const everything = (await cdp.send("Accessibility.getFullAXTree")).nodes;
    const byId = new Map(everything.map((n) => [n.nodeId, n]));
    const readOut = [];
    const walk = (node) => {
      const name = node.name?.value;
      if (!node.ignored && node.role?.value === "StaticText" && name === stripSays) readOut.push("the strip");
      if (!node.ignored && node.role?.value === "button" && controls.includes(name)) readOut.push(name);
      for (const child of node.childIds || []) walk(byId.get(child));
    };
    walk(everything[0]);
    const inReadingOrder = ["the strip", ..."ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Save", "Clear"].join(", ");
    check(readOut.join(", ") === inReadingOrder, `the window is read in the order it is seen: ${readOut.join(", ")}`);
    const pressThroughTree = async (name) => {
      const node = findNode(await tree(), "button", name);
      const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: node.backendDOMNodeId });
      await cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, functionDeclaration: "function () { this.click(); }" });
    };
    const addressBecomes = (want) => page.waitForFunction((w) => location.hash === w, { timeout: 10000 }, want)
      .then(() => want, () => page.evaluate(() => location.hash));
    // The refusal beeps, as on the desktop: the tones the page starts are counted.
    await page.evaluate(() => {
      window.tonesStarted = 0;
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        createOscillator() {
          const tone = super.createOscillator();
          const start = tone.start.bind(tone);
          tone.start = (...when) => { window.tonesStarted++; return start(...when); };
          return tone;
        }
      };
    });
    for (const key of "DEEEEEEE") await pressThroughTree(key);
    const pressedThrough = await addressBecomes("#BACDEEEEEE");
    await sleep(300);
    const afterRefusal = await page.evaluate(() => location.hash);
    const tones = await page.evaluate(() => window.tonesStarted);
    check(pressedThrough === "#BACDEEEEEE" && afterRefusal === pressedThrough && tones === 1,
          `keys pressed through the tree write up to ten letters and no more: "${afterRefusal}"; ` +
          `the eleventh beeps once (tones started: ${tones})`);
    await page.keyboard.press("Delete");
    await addressBecomes("");
    // A screen reader may move the focus onto a key and press it with Enter:
    // the keys then go back to the program.
    const keyD = findNode(await tree(), "button", "D");
    const { object: buttonD } = await cdp.send("DOM.resolveNode", { backendNodeId: keyD.backendDOMNodeId });
    await cdp.send("Runtime.callFunctionOn", { objectId: buttonD.objectId, functionDeclaration: "function () { this.focus(); }" });
    await page.keyboard.press("Enter");
    await addressBecomes("#D");
    await page.keyboard.type("k");
    const typedAfterFocus = await addressBecomes("#DK");
    check(typedAfterFocus === "#DK", `after Enter on the focused key D, typing k writes K: "${typedAfterFocus}"`);
    await page.keyboard.press("Delete");
    await page.keyboard.type("bac");
    await checkShows(page, written, "after Delete, typing b, a, c writes BAC again");

    // Tab moves from the program to the page's buttons and links, and
    // Shift+Tab back.
    await page.keyboard.press("Tab");
    const tabbedTo = await page.evaluate(() => document.activeElement.textContent || document.activeElement.tagName);
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    const tabbedBack = await page.evaluate(() => document.activeElement.id);
    check(tabbedTo !== "CANVAS" && tabbedBack === "screen",
          `Tab leaves the program for "${tabbedTo}", Shift+Tab comes back to "${tabbedBack}"`);

    // Quit, chosen from the menu with the keys, ends the program; the page
    // offers to start again.
    await openMenu(page, written);
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    const ended = await reasonShown(page);
    const again = await page.$eval("#retry", (e) => e.textContent);
    check(ended === "The Cartouchery has ended." && again === "Start again",
          `Quit says the program has ended and offers to start again: "${ended}", "${again}"`);
    const leftOver = await page.$$eval(".commands button, .mirror > *", (found) => found.length);
    check(leftOver === 0, `an ended program leaves no buttons on the page to press: ${leftOver} left`);
    await Promise.all([page.waitForNavigation(), page.click("#retry")]);
    await windowPainted(page).then(() => check(true), () => check(false, "Start again starts the program"));
    await page.close();

    // At a device pixel ratio of 2 each window pixel is a 2 x 2 block.
    const sharp = await browser.newPage();
    await sharp.setViewport({ width: 1000, height: 900, deviceScaleFactor: 2 });
    await sharp.goto(server.url + "cartouchery.html");
    await windowPainted(sharp);
    await checkShows(sharp, start, "at a device pixel ratio of 2, the start screen in 2 x 2 blocks", 2);

    // Every link of the page that stays on the site leads somewhere; the
    // desktop programs are linked only where the site carries them.
    const links = await sharp.$$eval("main a", (as) => as.map((a) => a.href));
    for (const link of links.filter((l) => l.startsWith(server.url))) {
      const answer = await fetched(link);
      check(answer.status === 200, `the page's link ${link} leads to a file, found ${answer.status}`);
    }
    for (const text of ["Cartouchery-MIT.txt", "Noto-fonts-OFL-1.1.txt", "LGPL-3.0-only.txt"])
      check((await fetched(server.url + "licenses/" + text)).status === 200, `the site carries licenses/${text}`);
    const carriesPackages = existsSync(join(site, "downloads"));
    check(carriesPackages === links.some((l) => l.endsWith("/downloads/")),
          `the page links to the desktop programs exactly when the site carries them (${carriesPackages})`);
    await sharp.close();

    // The page speaks the visitor's language, as the program does, and reads
    // right to left in Arabic; the window itself never mirrors, but the
    // program's menu reads in the language's direction. Keys and signs fits
    // the window area in every language: it never scrolls sideways.
    const menuKeys = {};
    for (const [languages, lang, dir, saying] of [
      [["de-DE", "de"], "de", "ltr", /Leeren/],
      [["ar-EG"], "ar", "rtl", /مسح/],
      [["it-IT", "fr-CA"], "fr", "ltr", /Effacer/],
      [["es-ES"], "es", "ltr", /Borrar/],
      [["it-IT"], "en", "ltr", /Clear/],
      [["en-GB", "de-DE"], "en", "ltr", /Clear/],
    ]) {
      const visitor = await browser.newPage();
      await visitor.setViewport({ width: 1000, height: 900 });
      await visitor.evaluateOnNewDocument((wanted) =>
        Object.defineProperty(navigator, "languages", { get: () => wanted }), languages);
      await visitor.goto(server.url);
      const seen = await visitor.evaluate(() => ({
        lang: document.documentElement.lang, dir: document.documentElement.dir,
        help: document.querySelector(".help").textContent,
        window: getComputedStyle(document.getElementById("window")).direction,
      }));
      check(seen.lang === lang && seen.dir === dir && saying.test(seen.help) && seen.window === "ltr",
            `for ${languages.join(", ")} the page is in ${lang}, ${dir}, its window left to right: ` +
            `${seen.lang}, ${seen.dir}, window ${seen.window}, "${seen.help.slice(0, 40)}…"`);
      await windowPainted(visitor);
      await checkShows(visitor, start, `in ${lang} the window is not mirrored`);
      // The program speaks the page's language: its commands beside the window say so.
      const commands = await visitor.$$eval(".commands button", (buttons) => buttons.map((b) => b.textContent));
      const copy = { de: "Kopieren", fr: "Copier", es: "Copiar", ar: "نسخ", en: "Copy" }[lang];
      check(commands.includes(copy), `for ${languages.join(", ")} the program's commands are in ${lang}, ` +
            `with "${copy}": ${commands.join(", ")}`);

      // Each line of the menu starts at the edge its language reads from:
      // the commands line up there, and their keys stand at the other side.
      await openMenu(visitor, start);
      const lines = await menuLines(visitor, start);
      const spread = (side) => Math.max(...lines.map((l) => l[side])) - Math.min(...lines.map((l) => l[side]));
      const [from, to] = dir === "rtl" ? ["right", "left"] : ["left", "right"];
      check(lines.length >= 5 && spread(from) <= 3 && spread(to) > 10,
            `in ${lang} the menu's ${lines.length} lines start at its ${from}: the ${from} ends of their texts ` +
            `${lines.map((l) => l[from]).join(", ")} px from its edge, the ${to} ends ${lines.map((l) => l[to]).join(", ")}`);
      menuKeys[languages.join(", ")] = lines.filter((l) => l.groups.length > 1).map((l) => (dir === "rtl" ? l.groups[0] : l.groups.at(-1)));
      await visitor.keyboard.press("Escape");
      await checkShows(visitor, start, `in ${lang} Escape closes the menu`);

      // A sideways turn of the wheel over Keys and signs moves nothing; a
      // turn down scrolls the signs, so the wheel does reach it.
      await visitor.keyboard.press("F1");
      await shows(visitor, start, 1, 10000, true);
      await new Promise((r) => setTimeout(r, 500));
      const screenBox = await (await visitor.$("#screen")).boundingBox();
      await visitor.mouse.move(screenBox.x + WIDTH / 2, screenBox.y + 150);
      const opened = await windowPixels(visitor);
      await visitor.mouse.wheel({ deltaX: 300 });
      const sideways = await shows(visitor, opened, 1, 1500, true);
      check(!sideways.length, `in ${lang} Keys and signs does not scroll sideways: ${described(sideways)}`);
      await visitor.mouse.wheel({ deltaY: 300 });
      check((await shows(visitor, opened, 1, 5000, true)).length > 0, `in ${lang} the wheel scrolls Keys and signs down`);
      await visitor.keyboard.press("Escape");
      await checkShows(visitor, start, `in ${lang} Escape closes Keys and signs`);
      await visitor.close();
    }
    // The menu names the keys in the visitor's language, as Qt's own
    // translations name them: F1 stays F1, the other keys are German words
    // (Strg, Rücktaste, Entf), never the English ones.
    const english = menuKeys["it-IT"];
    const sameAsEnglish = (menuKeys["de-DE, de"] || []).map((keys, i) => keys === english[i]);
    check(sameAsEnglish.length === 7 && sameAsEnglish.every((same, i) => same === (i === 6)),
          `in German the menu's keys differ from the English ones but for F1 (the last): ` +
          `${menuKeys["de-DE, de"]?.length} keys, the same as in English: ${sameAsEnglish.join(", ")}`);
    // English first and German second: the program, like the page, speaks
    // the first of the two, though it has German.
    check(menuKeys["en-GB, de-DE"]?.join() === english.join(),
          `for en-GB, de-DE the menu names its keys in English: ${menuKeys["en-GB, de-DE"]?.join(" ")}, ` +
          `in English ${english.join(" ")}`);

    // A browser that refuses pictures still gets the text, one that refuses
    // the clipboard gets nothing; each is said, and the strip stays.
    for (const [refused, said] of [[["write"], /as text/], [["write", "writeText"], /did not let the page copy/]]) {
      const refusing = await browser.newPage();
      await refusing.evaluateOnNewDocument((names) => {
        for (const name of names)
          navigator.clipboard[name] = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
      }, refused);
      await refusing.setViewport({ width: 1000, height: 900 });
      await refusing.goto(server.url);
      await windowPainted(refusing);
      await refusing.keyboard.type("bac");
      await refusing.keyboard.down("Control");
      await refusing.keyboard.press("c");
      await refusing.keyboard.up("Control");
      const notice = await refusing.waitForFunction(() => document.getElementById("notice").textContent || null,
                                                    { timeout: 10000 }).then((h) => h.jsonValue(), () => "");
      check(said.test(notice), `with ${refused.join(" and ")} refused, the page says so: "${notice}"`);
      await checkShows(refusing, written, `with ${refused.join(" and ")} refused, the strip still holds BAC`);
      await refusing.close();
    }

    // The name in the address: a link opens with its letters written, and
    // only its letters A to Z, at most ten; the address follows the strip
    // without adding to the browser's history, and a reload shows it again.
    for (const [fragment, expected] of [
      ["#anna", "#ANNA"],
      ["#<script>alert(1)</script>", "#SCRIPTALER"],
      ["#<img src=x onerror=window.injected=1>", "#IMGSRCXONE"],
      ["#" + "abcd".repeat(10), "#ABCDABCDAB"],
      ["#%C3%89t%C3%A9-2b", "#TB"],
      ["#123", ""],
    ]) {
      const linked = await browser.newPage();
      await linked.goto(server.url + fragment);
      await windowPainted(linked);
      const seen = await linked.waitForFunction((want) => location.hash === want && location, { timeout: 10000 },
                                                expected).then(() => expected, async () => linked.evaluate(() => location.hash));
      const injected = await linked.evaluate(() => window.injected);
      check(seen === expected && injected === undefined,
            `a link ending ${fragment} writes ${expected || "nothing"}: the address says "${seen}"` +
            (injected === undefined ? "" : ", and it ran script"));
      await linked.close();
    }
    const named = await browser.newPage();
    await named.goto(server.url + "#anna");
    await windowPainted(named);
    // Opened with letters in its address, the page's mirror for screen
    // readers lies over the keys where they are drawn.
    await sleep(500);
    const placed = await named.evaluate((centres, width) => {
      const c = document.getElementById("screen").getBoundingClientRect();
      const scale = c.width / width;
      const keys = [...document.querySelectorAll(".mirror button")].filter((b) => centres[b.getAttribute("aria-label")]);
      return { found: keys.length, off: keys.map((b) => {
        const r = b.getBoundingClientRect(), [x, y] = centres[b.getAttribute("aria-label")];
        const dx = (r.left + r.width / 2 - c.left) / scale - x, dy = (r.top + r.height / 2 - c.top) / scale - y;
        return Math.hypot(dx, dy) > 2 ? `${b.getAttribute("aria-label")} off by (${Math.round(dx)}, ${Math.round(dy)})` : "";
      }).filter(Boolean) };
    }, keyCentres(), WIDTH);
    check(placed.found === 26 && !placed.off.length, `opened with letters in its address, the mirror's ${placed.found} ` +
          `keys lie over the keys drawn: ${placed.off.slice(0, 3).join("; ") || "each in place"}`);
    const entries = await named.evaluate(() => history.length);
    const addressAfter = async (keys) => {
      for (const key of keys) await named.keyboard.press(key);
      return named.waitForFunction(() => location.hash !== window.lastHash && (window.lastHash = location.hash),
                                   { timeout: 10000 }).then((h) => h.jsonValue(), () => "unchanged");
    };
    await named.evaluate(() => (window.lastHash = location.hash));
    const afterB = await addressAfter(["b"]);
    const afterBackspace = await addressAfter(["Backspace"]);
    check(afterB === "#ANNAB" && afterBackspace === "#ANNA" && await named.evaluate(() => history.length) === entries,
          `the address follows the strip (${afterB}, ${afterBackspace}) and adds nothing to the history`);
    await named.reload();
    await windowPainted(named);
    await named.keyboard.press("b");
    const afterReload = await named.waitForFunction(() => location.hash === "#ANNAB", { timeout: 10000 })
      .then(() => "#ANNAB", () => named.evaluate(() => location.hash));
    check(afterReload === "#ANNAB", `after a reload the strip holds ANNA again: B then makes "${afterReload}"`);
    await named.close();

    // Phones and a tablet: the window on the screen without sideways
    // scrolling, whole where the screen is wide, and every key writes its
    // letter where it is drawn.
    const centres = keyCentres();
    for (const [device, width, height] of [
      ["a phone 320 x 568", 320, 568], ["a phone 360 x 640", 360, 640], ["a phone 390 x 844", 390, 844],
      ["a phone on its side, 844 x 390", 844, 390], ["a tablet 820 x 1180", 820, 1180],
    ]) {
      const touch = await browser.newPage();
      await touch.emulate({ viewport: { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                                        isLandscape: width > height }, userAgent: MOBILE });
      await touch.evaluateOnNewDocument(() => document.addEventListener("DOMContentLoaded", () => {
        window.loadingTop = document.getElementById("window").getBoundingClientRect().top;
      }));
      await touch.goto(server.url);
      await windowPainted(touch);
      // The window stays where its loading cover was: nothing above it or
      // below it comes late and moves it.
      const [loadingTop, paintedTop] = await touch.evaluate(() =>
        [window.loadingTop, document.getElementById("window").getBoundingClientRect().top]);
      check(loadingTop === paintedTop, `on ${device} the window stays where it was while loading: ` +
            `its top ${loadingTop} px while loading, ${paintedTop} px once painted`);
      const fit = await touch.evaluate(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
                 wide: document.documentElement.scrollWidth };
      });
      const whole = fit.bottom <= height || height > width;
      check(fit.left >= 0 && fit.right <= width && fit.wide <= width && whole &&
            Math.abs(fit.width / fit.height - WIDTH / HEIGHT) < 0.01 && fit.width <= WIDTH,
            `on ${device} the window is on the screen, in proportion, without sideways scrolling: ` +
            `${fit.width} x ${fit.height} at (${fit.left}, ${fit.top}), the page ${fit.wide} wide`);
      const tap = ([x, y]) => touch.touchscreen.tap(fit.left + x * fit.width / WIDTH, fit.top + y * fit.height / HEIGHT);
      const address = (want) => touch.waitForFunction((w) => location.hash === w, { timeout: 10000 }, want)
        .then(() => want, () => touch.evaluate(() => location.hash));
      const wrong = [];
      for (const group of ["ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ"]) {
        for (const letter of group) await tap(centres[letter]);
        const seen = await address("#" + group);
        if (seen !== "#" + group) wrong.push(`${group} wrote ${seen}`);
        await tap(CLEAR);
        await address("");
      }
      check(!wrong.length, `on ${device} each of the 26 keys, tapped where it is drawn, writes its letter: ` +
            (wrong.join("; ") || "all"));
      if (width !== 360) {
        await touch.close();
        continue;
      }
      const help = await touch.$eval(".help", (e) => e.textContent);
      check(/^Tap the letters/.test(help) && !/[Cc]lick/.test(help), `on a phone the help speaks of taps: "${help}"`);

      // A swipe from the background scrolls the page; one from a key neither
      // scrolls nor writes.
      const windowShot = () => pixels(touch, { x: fit.left, y: fit.top, width: fit.width, height: fit.height });
      const at = ([x, y]) => ({ x: fit.left + x * fit.width / WIDTH, y: fit.top + y * fit.height / HEIGHT });
      const swipe = async (from) => {
        const { x, y } = at(from);
        await touch.touchscreen.touchStart(x, y);
        for (let step = 1; step <= 10; step++) await touch.touchscreen.touchMove(x, y - step * 20);
        await touch.touchscreen.touchEnd();
        await sleep(500);
        const scrolled = await touch.evaluate(() => scrollY);
        await touch.evaluate(() => scrollTo(0, 0));
        await sleep(200);
        return scrolled;
      };
      const fromBackground = await swipe([20, 420]);
      const fromKey = await swipe(centres.A);
      const afterSwipes = await touch.evaluate(() => location.hash);
      check(fromBackground > 0 && fromKey === 0 && afterSwipes === "",
            `a swipe from the background scrolls (${fromBackground} px); one from a key neither scrolls ` +
            `(${fromKey} px) nor writes ("${afterSwipes}")`);

      // A finger on a key shows it down; it lets go of the key, writing
      // nothing, when it slides off the window or the browser cancels the
      // touch, both of which Qt drops.
      const shotWidth = Math.round(fit.width * 3);
      const differing = (a, b) => {
        let count = 0, first = 0;
        for (let i = 0; i < a.length; i += 3)
          if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) first = count++ ? first : i / 3;
        return count ? `${count} device pixels differ, first (${first % shotWidth}, ${Math.floor(first / shotWidth)})` : "";
      };
      const shownOnceItIs = async (wish) => {
        for (const end = Date.now() + 5000; ;) {
          const shot = await windowShot();
          if (wish(shot) || Date.now() > end) return shot;
          await sleep(100);
        }
      };
      const fingers = await touch.createCDPSession();
      const finger = (type, points = []) => fingers.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      // Each touch a new identifier, as a browser gives them.
      const endings = {
        "slides off the window": async ({ x, y }, id) => {
          for (let step = 1; step <= 10; step++) await finger("touchMove", [{ x, y: y - step * 20, id }]);
          await finger("touchEnd");
        },
        "is cancelled by the browser": () => finger("touchCancel"),
      };
      const untouched = await windowShot();
      let id = 100;
      for (const [ending, end] of Object.entries(endings)) {
        const from = at(centres.A);
        await finger("touchStart", [{ ...from, id: ++id }]);
        const down = differing(untouched, await shownOnceItIs((shot) => !shot.equals(untouched)));
        await end(from, id);
        const left = differing(untouched, await shownOnceItIs((shot) => shot.equals(untouched)));
        const written = await touch.evaluate(() => location.hash);
        check(down && !left && written === "",
              `a finger on A shows it down (${down || "nothing changed"}); when it ${ending}, the window is as ` +
              `before (${left || "equal"}) and nothing is written ("${written}")`);
      }

      // A long press beside the keys opens the menu.
      const before = await windowShot();
      const changedShare = (after) => {
        let changed = 0;
        for (let i = 0; i < before.length; i += 3) if (after[i] !== before[i] || after[i + 1] !== before[i + 1]) changed++;
        return changed / (before.length / 3);
      };
      // The share of the window that differs from before, once it meets the
      // wish or ten seconds have passed.
      const shareOnceItIs = async (wish) => {
        for (const end = Date.now() + 10000; ;) {
          const share = changedShare(await windowShot());
          if (wish(share) || Date.now() > end) return share;
          await sleep(100);
        }
      };
      await touch.touchscreen.touchStart(fit.left + 20 * fit.width / WIDTH, fit.top + 150 * fit.height / HEIGHT);
      await sleep(900);
      await touch.touchscreen.touchEnd();
      const menuShare = await shareOnceItIs((share) => share > 0.3);
      await touch.keyboard.press("Escape");
      const closedShare = await shareOnceItIs((share) => share === 0);
      check(menuShare > 0.3 && closedShare === 0,
            `a long press beside the keys opens the menu over ${Math.round(menuShare * 100)} % of the window; ` +
            `Escape closes it (${Math.round(closedShare * 100)} % still differs)`);

      // The page's command buttons run the program's commands.
      await tap(centres.A);
      await tap(centres.B);
      await address("#AB");
      const command = (text) => touch.evaluateHandle((t) => [...document.querySelectorAll(".commands button")]
        .find((b) => b.textContent === t), text);
      await (await command("Undo")).tap();
      const undone = await address("#A");
      await touch.evaluate(() => navigator.clipboard.writeText(""));
      await (await command("Copy")).tap();
      const copiedText = await touch.waitForFunction(async () => (await navigator.clipboard.readText()) || null,
                                                     { timeout: 10000 }).then((h) => h.jsonValue(), () => "");
      await touch.keyboard.type("c");
      const typedAfter = await address("#AC");
      check(undone === "#A" && copiedText === "\u{1313F}" && typedAfter === "#AC",
            `the page's Undo takes B away ("${undone}"), its Copy copies the vulture ("${copiedText}"), ` +
            `and typing goes on in the program ("${typedAfter}")`);
      // On Android, Qt hands the program every key a second time, with the
      // key's name as its text: Escape, Enter and Home write nothing, and
      // Backspace takes one sign away, not two.
      await touch.keyboard.type("b");
      await address("#ACB");
      for (const key of ["Escape", "Enter", "Home", "Backspace"]) await touch.keyboard.press(key);
      const afterKeys = await address("#AC");
      check(afterKeys === "#AC", `on Android, Escape, Enter, Home and Backspace after ACB leave AC: "${afterKeys}"`);

      // Keys and signs, opened by its button beneath the window: a finger
      // moving up on its table scrolls the signs, not the page, and a tap
      // on the close button at the right of its title bar, which Qt takes
      // from the mouse alone, closes it.
      const withoutHelp = await windowShot();
      await (await command("Keys and signs")).tap();
      const helpShown = differing(withoutHelp, await shownOnceItIs((shot) => !shot.equals(withoutHelp)));
      await sleep(300);
      // The letters' column: the finger, on the names, marks the name it
      // touches, and only a scroll changes the letters.
      const letters = () => pixels(touch, { x: fit.left + 0.03 * fit.width, y: fit.top + 0.22 * fit.height,
                                            width: 0.15 * fit.width, height: 0.14 * fit.height });
      const lettersBefore = await letters();
      const onNames = { x: fit.left + 0.45 * fit.width, y: fit.top + 0.29 * fit.height };
      await touch.touchscreen.touchStart(onNames.x, onNames.y);
      for (let step = 1; step <= 8; step++) await touch.touchscreen.touchMove(onNames.x, onNames.y - step * 6);
      await touch.touchscreen.touchEnd();
      await sleep(500);
      const signsMoved = (await letters()).equals(lettersBefore) ? "" : "the letters' column changed";
      const pageMoved = await touch.evaluate(() => scrollY);
      await touch.touchscreen.tap(fit.right - 14, fit.top + 12);
      const helpLeft = differing(withoutHelp, await shownOnceItIs((shot) => shot.equals(withoutHelp)));
      check(helpShown && signsMoved && pageMoved === 0 && !helpLeft,
            `on a phone Keys and signs opens (${helpShown || "nothing changed"}), a finger scrolls its signs ` +
            `(${signsMoved || "nothing moved"}) and not the page (${pageMoved} px), and a tap on its close button ` +
            `closes it (${helpLeft || "the window is as before"})`);
      await touch.close();
    }

    // Installable: the page names its manifest, which names the program and
    // its icons at the sizes they are.
    const html = (await fetched(server.url + "cartouchery.html")).toString();
    const manifestLink = (html.match(/<link rel="manifest" href="([^"]+)">/) || [])[1];
    check(manifestLink, "the page names its web app manifest");
    const manifest = JSON.parse((await fetched(server.url + manifestLink)).toString());
    check(manifest.name === "The Cartouchery" && manifest.display === "standalone",
          `the manifest names the program and opens standalone: ${manifest.name}, ${manifest.display}`);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      const png = icon ? await fetched(server.url + icon.src) : Buffer.alloc(0);
      check(png.length > 24 && png.readUInt32BE(16) === size && png.readUInt32BE(20) === size,
            `the manifest's ${size} px icon is a ${size} x ${size} PNG`);
    }

    // Kept for offline use: after one visit, the page starts again with its
    // server gone, as it was.
    const offline = await serveSite(site);
    const keeper = await (await browser.createBrowserContext()).newPage();
    await keeper.goto(offline.url);
    await windowPainted(keeper);
    await keeper.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await offline.close();
    await keeper.reload();
    await windowPainted(keeper, 60000).then(() => check(true), () => check(false, "the page starts with no network"));
    await checkShows(keeper, start, "with no network the start screen equals Linux's");
    await keeper.close();

    // A new build replaces the kept one whole. Half uploaded (its page,
    // .js and worker there, its .wasm still the old one) it is refused, and
    // the page goes on running the old build whole; uploaded whole, it is
    // taken, and the page runs all of it.
    const second = secondBuild(work);
    const updated = await (await browser.createBrowserContext()).newPage();
    await updated.evaluateOnNewDocument(() => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = function (module, ...rest) {
        if (module instanceof WebAssembly.Module)
          window.wasmBuild = WebAssembly.Module.customSections(module, "build").length ? 2 : 1;
        return instantiate.call(this, module, ...rest);
      };
    });
    try {
      // The second visit runs under the worker the first one installed.
      await updated.goto(server.url);
      await windowPainted(updated);
      await updated.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await updated.reload();
      const firstRun = await buildsRun(updated, second);
      const kept = () => updated.evaluate(async () => navigator.serviceWorker.controller &&
        (await caches.keys()).filter((n) => n.startsWith("cartouchery-")).length);
      check(firstRun === "1 1 1" && await kept() === 1,
            `the first build runs whole under its worker: ${firstRun}, ${await kept()} build kept`);
      for (const name of ["index.html", "cartouchery.html", "cartouchery.js", "service-worker.js"])
        server.alter(name, second.files[name]);
      const halfTaken = await newWorkerWaits(updated);
      check(!halfTaken, "a new build whose .wasm is still the old one is not installed");
      if (halfTaken) await takeOver(updated);
      else await updated.reload();
      const halfRun = await buildsRun(updated, second);
      check(halfRun === "1 1 1", `with a new build half uploaded the page runs the old one whole (page, .js, .wasm): ${halfRun}`);
      server.alter("cartouchery.wasm", second.files["cartouchery.wasm"]);
      const wholeTaken = await newWorkerWaits(updated);
      check(wholeTaken, "a new build uploaded whole is installed");
      if (wholeTaken) await takeOver(updated);
      const wholeRun = await buildsRun(updated, second);
      const keptNow = await kept();
      check(wholeRun === "2 2 2" && keptNow === 1,
            `once taken, the new build runs whole (page, .js, .wasm): ${wholeRun}, and ${keptNow} build is kept`);

      // A kept .wasm gone bad is said, and Try again fetches the program
      // anew from the server, not the kept copy.
      await updated.evaluate(async (half) => {
        const [name] = (await caches.keys()).filter((n) => n.startsWith("cartouchery-"));
        const bytes = Uint8Array.from(atob(half), (c) => c.charCodeAt(0));
        await (await caches.open(name)).put("cartouchery.wasm",
                                            new Response(bytes, { headers: { "Content-Type": "application/wasm" } }));
      }, second.files["cartouchery.wasm"].subarray(0, 1 << 20).toString("base64"));
      await updated.reload();
      const badReason = await reasonShown(updated);
      check(/could not be/.test(badReason), `a kept .wasm gone bad is said: "${badReason}"`);
      await updated.click("#retry");
      await windowPainted(updated, 60000).then(() => check(true),
                                               () => check(false, "Try again after a kept .wasm gone bad fetches it anew"));
      await updated.reload();
      await windowPainted(updated, 30000).then(() => check(true),
                                               () => check(false, "Try again replaces the kept .wasm gone bad: the next visit starts"));
    } finally {
      server.restore();
      await updated.close();
    }

    // What goes wrong is said on the page, with a way on where there is one.
    // A context of its own starts with an empty cache.
    server.alter("cartouchery.wasm");
    const broken = await (await browser.createBrowserContext()).newPage();
    await broken.goto(server.url);
    const reason = await reasonShown(broken);
    check(/could not be downloaded.*404/.test(reason), `a missing .wasm is reported: "${reason}"`);
    check(await broken.$eval("#retry", (e) => !e.hidden), "a missing .wasm offers Try again");
    server.restore();
    await broken.click("#retry");
    await windowPainted(broken, 60000).then(() => check(true), () => check(false, "Try again loads the program once it is there"));
    await broken.close();

    // Half a program, as a broken download leaves it: said, and Try again
    // fetches the whole one anew rather than the copy the browser kept.
    const cut = await (await browser.createBrowserContext()).newPage();
    const whole = readFileSync(join(site, "cartouchery.wasm"));
    server.alter("cartouchery.wasm", whole.subarray(0, whole.length >> 1));
    await cut.goto(server.url);
    const cutReason = await reasonShown(cut);
    check(/could not be/.test(cutReason) && await cut.$eval("#retry", (e) => !e.hidden),
          `half a .wasm is reported with Try again: "${cutReason}"`);
    server.restore();
    await cut.click("#retry");
    await windowPainted(cut, 60000).then(() => check(true), () => check(false, "Try again loads the whole program after half a one"));
    await cut.close();

    for (const [what, setUp, expected] of [
      ["no WebAssembly", () => { delete window.WebAssembly; }, /cannot run WebAssembly/],
      ["WebAssembly without exceptions", () => { WebAssembly.validate = () => false; }, /too old/],
      ["no WebGL", () => { HTMLCanvasElement.prototype.getContext = () => null; }, /WebGL/],
    ]) {
      const lacking = await browser.newPage();
      await lacking.evaluateOnNewDocument(setUp);
      await lacking.goto(server.url);
      const said = await reasonShown(lacking);
      check(expected.test(said) && await lacking.$eval("#retry", (e) => e.hidden), `${what} is said plainly: "${said}"`);
      await lacking.close();
    }

    const opened = await browser.newPage();
    await opened.goto("file://" + join(site, "cartouchery.html"));
    const fromDisk = await reasonShown(opened);
    check(/served over HTTP/.test(fromDisk), `a page opened from the disk says it must be served: "${fromDisk}"`);
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failures.length} failed`);
  return failures.length || !passed ? 1 : 0;
}

process.exitCode = await main().catch((e) => {
  console.log("FAIL:", e.stack || e);
  return 1;
});

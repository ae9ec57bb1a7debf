// What the web test and the web benchmark share: the site served from
// 127.0.0.1 by the project's own scripts/serve-web.py, and Debian's
// Chromium, headless with software WebGL.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const serveWeb = resolve(dirname(fileURLToPath(import.meta.url)), "../../scripts/serve-web.py");

// Serves the folder under a subfolder of the server, as a site may be
// uploaded. alter(name, bytes) takes a file and its compressed copies away,
// as a failed upload would, or puts other bytes in their place; restore()
// brings them back. sent.bytes adds up the bodies the server has sent.
export async function serveSite(folder, subfolder = "/apps/cartouchery/") {
  const server = spawn("/usr/bin/python3", [serveWeb, folder, "--port", "0", "--prefix", subfolder],
                       { stdio: ["ignore", "pipe", "pipe"] });
  const sent = { bytes: 0 };
  createInterface({ input: server.stderr }).on("line", (line) => {
    const logged = line.match(/" (\d{3}) (\d+)$/);
    if (logged) sent.bytes += Number(logged[2]);
    else console.warn(line);
  });
  const firstLine = await new Promise((resolveLine, reject) => {
    createInterface({ input: server.stdout }).once("line", resolveLine);
    server.once("exit", (code) => reject(new Error(`serve-web.py ended with ${code} before serving`)));
  });
  const url = firstLine.match(/at (http:\S+)$/)[1];
  const aside = mkdtempSync(join(tmpdir(), "cartouchery-aside-"));
  const moved = [];
  return {
    url,
    sent,
    alter(name, bytes = null) {
      for (const file of [name, name + ".br", name + ".gz"]) {
        if (!existsSync(join(folder, file))) continue;
        renameSync(join(folder, file), join(aside, file.replaceAll("/", "_")));
        moved.push(file);
      }
      if (bytes) writeFileSync(join(folder, name), bytes);
    },
    restore() {
      for (const file of moved.splice(0)) renameSync(join(aside, file.replaceAll("/", "_")), join(folder, file));
    },
    close() {
      this.restore();
      rmSync(aside, { recursive: true, force: true });
      server.kill();
      return new Promise((done) => (server.exitCode !== null ? done() : server.once("exit", done)));
    },
  };
}

export function launchChromium() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      // This machine reaches no outside hosts: Chromium must not try.
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run", "--disable-default-apps",
      // A container's small /dev/shm must not crash the renderer.
      "--disable-dev-shm-usage",
    ],
  });
}

// Resolves once the program has drawn its window; the page marks that moment.
export function windowPainted(page, timeout = 120000) {
  return page.waitForFunction(
    () => performance.getEntriesByName("cartouchery-window-painted").length > 0, { timeout });
}

// Headless Chromium for the page's tests and benchmark: Debian's own browser, started with a fresh
// profile and nothing that reaches out to the network, driven through its DevTools protocol.
import { createReadStream, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const kChromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// Starts Chromium; close() stops it and removes its profile.
export async function LaunchChromium() {
  const profile = mkdtempSync(join(tmpdir(), "sinora-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.SINORA_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: kChromiumFlags,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Starts Debian's Firefox ESR, driven through WebDriver BiDi, in the light or the dark scheme (it
// offers no emulation of the scheme, nor of a touch screen, through the protocol), and with
// bReadClipboard letting pages read the clipboard without asking (its protocol grants no
// permissions); close() stops it and removes its profile.
export async function LaunchFirefox({ bDark = false, bReadClipboard = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "sinora-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.SINORA_FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      "layout.css.prefers-color-scheme.content-override": bDark ? 0 : 1,
      "ui.systemUsesDarkTheme": bDark ? 1 : 0,
      "dom.events.testing.asyncClipboard": bReadClipboard,
    },
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The built page, opened from disk.
export function PageUrl(szFile = "index.html") {
  const folder = process.env.SINORA_PAGE;
  if (!folder)
    throw new Error("SINORA_PAGE must name the built page's folder");
  return pathToFileURL(join(folder, szFile)).href;
}

// Serves a folder, by default the built page's, from a static web server on this machine; szOrigin is
// its address, close() stops it and drops the connections that browsers keep open to it.
export async function ServePage(szFolder = process.env.SINORA_PAGE) {
  const kTypes = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".png": "image/png",
                   ".webmanifest": "application/manifest+json" };
  const server = createServer((request, response) => {
    const szPath = join(szFolder, new URL(request.url, "http://localhost").pathname.replace(/\/$/, "/index.html"));
    try {
      if (!statSync(szPath).isFile())
        throw new Error("not a file");
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[extname(szPath)] || "application/octet-stream" });
    createReadStream(szPath).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    szOrigin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

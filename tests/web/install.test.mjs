// The served page as an installed web app: Chromium finds it installable, with the program's name,
// the page's colours and its icons at their sizes; once its service worker controls it, it opens
// and works with the server stopped, and a new release replaces the kept copy on the next visit.
// Opened from disk it registers nothing and logs no error. Each served test serves a copy of the
// built page of its own, on a port of its own, so that no test finds what another kept.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { LaunchChromium, PageUrl, ServePage } from "./browser.mjs";
import { Expect } from "./expect.mjs";
import { kModel, StartState } from "./reference.mjs";

const kPngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

let chromium;
before(async () => {
  chromium = await LaunchChromium();
});
after(async () => {
  await chromium.close();
});

// A copy of the built page in a folder of the test's own, served; remove() stops the server and
// deletes the folder, as the end of the test t does whether it passed or not.
async function ServeCopy(t) {
  const szFolder = mkdtempSync(join(tmpdir(), "sinora-served-"));
  cpSync(process.env.SINORA_PAGE, szFolder, { recursive: true });
  const server = await ServePage(szFolder);
  const served = {
    szFolder,
    szOrigin: server.szOrigin,
    async remove() {
      await server.close();
      rmSync(szFolder, { recursive: true, force: true });
    },
  };
  t.after(() => served.remove());
  return served;
}

// Opens the address in a new tab and waits for the page to be ready; the tab notes every console
// error, uncaught exception and failed request as page.problems.
async function OpenPage(url) {
  const page = await chromium.browser.newPage();
  page.problems = [];
  page.on("console", (message) => {
    if (message.type() === "error")
      page.problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => page.problems.push(`exception: ${error.message}`));
  page.on("requestfailed", (request) => page.problems.push(`failed: ${request.url()} ${request.failure()?.errorText}`));
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(url);
  await WaitReady(page);
  return page;
}

async function WaitReady(page) {
  try {
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
  } catch {
    assert.fail(`${page.url()} did not open: ${await page.evaluate(() => document.body?.innerText.slice(0, 200))}`);
  }
}

async function WaitControlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
}

async function CacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// The pictures that the page could not show: every <img> once each has loaded or failed.
async function MissingPictures(page) {
  await page.waitForFunction(() => [...document.images].every((image) => image.complete), { timeout: 10000 });
  return page.evaluate(() => [...document.images].filter((image) => image.naturalWidth === 0).map((image) => image.src));
}

// The page works: everything it shows is the native engine's for the start, every picture shows,
// and an arrow key on the R slider moves it one step, the plot with it.
async function ExpectWorking(page, szStep) {
  await Expect(page, StartState(), 1, `${szStep}, at the start`);
  assert.deepEqual(await MissingPictures(page), [], `${szStep}: pictures not shown`);
  await page.focus(`#c${kModel.sliders[0].id}`);
  await page.keyboard.press("ArrowRight");
  const positions = StartState().positions.with(0, kModel.sliders[0].start + kModel.sliders[0].lineStep);
  await Expect(page, { ...StartState(), positions }, 1, `${szStep}, R one step up`);
}

// The CSS colour "rgb(r, g, b)" of a colour written "#rrggbb".
function Rgb(szHex) {
  const n = Number.parseInt(szHex.slice(1), 16);
  return `rgb(${n >> 16}, ${(n >> 8) & 0xff}, ${n & 0xff})`;
}

test("served, Chromium finds the page installable: the program's name, the page's colours, icons of 192, 512 and a maskable one", async (t) => {
  const served = await ServeCopy(t);
  const page = await OpenPage(`${served.szOrigin}/`);
  await WaitControlled(page);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "installability errors");
  const { url, errors, data } = await session.send("Page.getAppManifest");
  assert.equal(url, `${served.szOrigin}/manifest.webmanifest`);
  assert.deepEqual(errors, [], "manifest errors");
  const manifest = JSON.parse(data);
  assert.deepEqual([manifest.name, manifest.short_name, manifest.display], ["Sinora", "Sinora", "standalone"]);

  // The installed page's ground and title bar are the window's face and caption bar as the page
  // shows them (in the light scheme, which headless Chromium prefers).
  const shown = await page.evaluate(() => ({
    face: getComputedStyle(document.getElementById("main")).backgroundColor,
    caption: getComputedStyle(document.querySelector("#main .caption")).backgroundColor,
  }));
  assert.deepEqual({ face: Rgb(manifest.background_color), caption: Rgb(manifest.theme_color) },
                   { face: shown.face, caption: shown.caption }, "the manifest's colours");

  for (const [nSide, szPurpose] of [[192, "any"], [512, "any"], [512, "maskable"]]) {
    const icon = manifest.icons.find((entry) => entry.sizes === `${nSide}x${nSide}` &&
                                                (entry.purpose ?? "any").split(" ").includes(szPurpose));
    assert.ok(icon, `an icon of ${nSide} for ${szPurpose}`);
    const response = await fetch(new URL(icon.src, `${served.szOrigin}/`));
    assert.equal(response.status, 200, `${icon.src} is served`);
    const png = Buffer.from(await response.arrayBuffer());
    assert.ok(png.subarray(0, 8).equals(kPngSignature) && png.toString("latin1", 12, 16) === "IHDR", `${icon.src} is a PNG`);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [nSide, nSide], `${icon.src}'s size`);
  }
  assert.deepEqual(page.problems, [], "problems while served");
  await page.close();
});

test("once its service worker controls it, the page opens and works with the server stopped", async (t) => {
  const served = await ServeCopy(t);
  const page = await OpenPage(`${served.szOrigin}/`);
  await WaitControlled(page);
  await served.remove();

  await page.reload();
  await WaitReady(page);
  await ExpectWorking(page, "reloaded");
  // A new tab, by the page's own file name this time.
  const other = await OpenPage(`${served.szOrigin}/index.html`);
  await ExpectWorking(other, "opened in a new tab");
  await other.close();
  await page.close();
});

test("a new release replaces the kept copy on the next visit, and its worker the old release's cache", async (t) => {
  const served = await ServeCopy(t);
  const page = await OpenPage(`${served.szOrigin}/`);
  await WaitControlled(page);
  const kKeptBefore = `sinora ${served.szOrigin}/ `;
  const [szOldRelease] = await CacheNames(page);
  assert.match(szOldRelease, new RegExp(`^${kKeptBefore}[0-9a-f]{16}$`), "the kept release");
  const kNextRelease = "0123456789abcdef";

  // The next release as the build writes it: a changed page, and a worker with a release of its own.
  const szIndex = join(served.szFolder, "index.html");
  writeFileSync(szIndex, readFileSync(szIndex, "utf8").replace("<head>", '<head>\n<meta name="sinora-release" content="next">'));
  const szWorker = join(served.szFolder, "service_worker.js");
  writeFileSync(szWorker, readFileSync(szWorker, "utf8").replace(/const kRelease = "[0-9a-f]{16}";/,
                                                                   `const kRelease = "${kNextRelease}";`));
  const Release = () => page.evaluate(() => document.querySelector('meta[name="sinora-release"]')?.content ?? "old");

  await page.goto(`${served.szOrigin}/`);
  await WaitReady(page);
  assert.equal(await Release(), "next", "the next visit shows the new release");
  await page.waitForFunction(async (szKept) => (await caches.keys()).join() === szKept, { timeout: 20000 },
                             kKeptBefore + kNextRelease);

  await served.remove();
  await page.reload();
  await WaitReady(page);
  assert.equal(await Release(), "next", "offline, the kept copy is the new release");
  await ExpectWorking(page, "the new release, offline");
  await page.close();
});

test("opened from disk, the page registers no service worker, names no manifest and logs no error", async () => {
  const page = await OpenPage(PageUrl());
  await ExpectWorking(page, "from disk");
  // Time for a registration or a manifest's fetch to be tried and to fail.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.deepEqual(page.problems, [], "problems from disk");
  assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]')), null, "a manifest link");
  const workers = chromium.browser.targets().filter((target) => target.type() === "service_worker" &&
                                                                  !target.url().startsWith("http:"));
  assert.deepEqual(workers.map((target) => target.url()), [], "service workers but the served tests'");
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null, "the page's worker");
  await page.close();
});

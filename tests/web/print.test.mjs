// The page printed (the browser's Print, here to PDF through Chromium's DevTools protocol and
// Firefox's WebDriver BiDi, which start printing as the Print command does, with the page's
// beforeprint): on A4 and on Letter, one page
// that holds the plot as the native engine draws it at the print ratio, pixel for pixel (within the
// level that the PDF's colour profile moves a colour by), the readouts between their labels,
// the source and the scale, the legend of the shown traces only and the link to the state, and
// none of the window's sliders, buttons or menu; the window on screen stays as it was. The PDF is
// read with Debian's poppler tools: its text, its page count and size, and its images as stored.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { LaunchChromium, LaunchFirefox, PageUrl } from "./browser.mjs";
import { CanvasPixels, FirstDifference, kModel, ReadLink, Reference } from "./reference.mjs";

// A state away from the start in every field the sheet prints, as a worksheet would link it.
const kLinkText = "r=2.2&l=1&c=0.47&src=i&scale=10&show=vin,vr,vl";
// The screens printed from, and the browser: the window's layout in Chromium and Firefox ESR, and a
// phone's one column at a device scale of 3 (Firefox cannot be made a touch screen).
const kScreens = [
  ["Chromium on a desktop", "chromium", { width: 800, height: 600, deviceScaleFactor: 1 }],
  ["Chromium on a phone", "chromium", { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
  ["Firefox ESR on a desktop", "firefox", { width: 800, height: 600, deviceScaleFactor: 1 }],
];
// Paper as PDF points (1/72 inch), portrait; the browser rounds A4 to its own units, within a point.
const kPapers = [
  ["A4", [595.28, 841.89]],
  ["Letter", [612, 792]],
];

function Run(szTool, args) {
  const result = spawnSync(szTool, args, { maxBuffer: 64 << 20 });
  assert.equal(result.status, 0, `${szTool} failed: ${result.stderr}`);
  return result.stdout.toString();
}

// The PDF's pages, each page's size in points, its text with every run of white space one space,
// and its images as pdfimages lists them (size, colour space and dots per inch) with their pixels as
// stored.
function ReadPdf(szFile, szFolder) {
  const info = Run("pdfinfo", [szFile]);
  const nPages = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
  const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info).slice(1).map(Number);
  const szText = Run("pdftotext", ["-layout", szFile, "-"]).replace(/\s+/g, " ").trim();
  const list = Run("pdfimages", ["-list", szFile]).split("\n").slice(2).filter((szLine) => szLine.trim() !== "");
  Run("pdfimages", [szFile, join(szFolder, "image")]);
  const files = readdirSync(szFolder).filter((szName) => szName.startsWith("image-")).sort();
  assert.equal(files.length, list.length, "an image file for each image listed");
  const images = list.map((szLine, i) => {
    const cells = szLine.trim().split(/\s+/);
    return { width: Number(cells[3]), height: Number(cells[4]), color: cells[5], ppi: [Number(cells[12]), Number(cells[13])],
             file: readFileSync(join(szFolder, files[i])) };
  });
  return { nPages, size, szText, images };
}

// The RGB pixels of a binary PPM (P6) file, as pdfimages writes an RGB image; null for another kind
// of file.
function PpmPixels(file) {
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(file.subarray(0, 32).toString("latin1"));
  return header ? file.subarray(header[0].length) : null;
}

// Where the printed plot's RGB pixels are not the native composite's RGBA ones, or null. An image
// stored in plain RGB holds the pixels drawn. Chromium stores one in the colour space of an ICC
// profile that it writes for sRGB, whose primaries, rounded to the profile's fixed point, move a
// saturated colour by a level ((0, 255, 0) is stored as (1, 255, 0)): there each channel may lie
// nLevels from the native's, and each of the native's colours must be stored as one colour
// throughout, so that a pixel of another colour, a line moved or drawn with another pen, differs.
function PrintedDifference(printed, native, nWidth, nLevels) {
  if (printed.length / 3 !== native.length / 4)
    return `${printed.length / 3} pixels, not ${native.length / 4}`;
  const stored = new Map();
  for (let n = 0; n < printed.length / 3; ++n) {
    const szAt = `at (${n % nWidth}, ${Math.floor(n / nWidth)})`;
    const nNative = native.readUIntBE(4 * n, 3);
    const nPrinted = printed.readUIntBE(3 * n, 3);
    for (let i = 0; i < 3; ++i) {
      if (Math.abs(printed[3 * n + i] - native[4 * n + i]) > nLevels)
        return `${szAt}, ${printed.subarray(3 * n, 3 * n + 3).join()} for ${native.subarray(4 * n, 4 * n + 3).join()}`;
    }
    if ((stored.get(nNative) ?? nPrinted) !== nPrinted)
      return `${szAt}, ${nPrinted.toString(16)} where ${nNative.toString(16)} is stored as ${stored.get(nNative).toString(16)}`;
    stored.set(nNative, nPrinted);
  }
  return null;
}

// The window's texts, as the page shows them on screen.
async function WindowTexts(page) {
  return page.evaluate((model) => {
    const byId = (szId) => document.getElementById(szId);
    const labelOf = (szId) => document.querySelector(`label[for="${szId}"]`).textContent;
    const radio = (nId) => ({ text: byId("c" + nId).parentElement.textContent, checked: byId("c" + nId).checked });
    return {
      readoutLabels: [...document.querySelectorAll("#main input.edit")].map((edit) =>
        edit.getAttribute("aria-labelledby").split(" ").map((szId) => byId(szId).textContent)),
      groups: [...document.querySelectorAll("#main .group")].map((group) => ({
        title: group.querySelector(".group-title").textContent,
        radios: [...group.querySelectorAll("input[type=radio]")].map((input) => radio(Number(input.id.slice(1)))),
      })),
      traces: model.traces.map((trace) => ({ name: labelOf("c" + trace.showId), shown: byId("c" + trace.showId).checked })),
      sliders: model.sliders.map((slider) => labelOf("c" + slider.id)),
      buttons: [...document.querySelectorAll("#main button")].map((button) => button.textContent),
      caption: byId("caption").textContent,
    };
  }, kModel);
}

// Whether szText holds szWord with no letter, digit or "." right before or after it ("x1" is not
// in "x10").
function HoldsWord(szText, szWord) {
  const szEscaped = szWord.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  return new RegExp(`(^|[^\\w.])${szEscaped}($|[^\\w.])`).test(szText);
}

const browsers = {};
let szFolder;
before(async () => {
  browsers.chromium = await LaunchChromium();
  browsers.firefox = await LaunchFirefox();
  szFolder = mkdtempSync(join(tmpdir(), "sinora-print-"));
});
after(async () => {
  await browsers.chromium.close();
  await browsers.firefox.close();
  rmSync(szFolder, { recursive: true, force: true });
});

// The plot on screen against the native engine's for the state, at the canvas's size in CSS pixels
// and the screen's ratio.
async function ExpectScreenPlot(page, state, dRatio, szStep) {
  const size = await page.evaluate(() => {
    const rc = document.getElementById("plot").getBoundingClientRect();
    return [rc.width, rc.height];
  });
  const shown = await CanvasPixels(page);
  const reference = Reference(state, size[0], size[1], dRatio);
  assert.deepEqual([shown.width, shown.height], [reference.width, reference.height], `${szStep}: the canvas's size`);
  assert.ok(shown.pixels.equals(reference.pixels),
            `${szStep}: the canvas differs from the native composite, ${FirstDifference(shown.pixels, reference.pixels, reference.width)}`);
}

for (const [szScreen, szBrowser, viewport] of kScreens) {
  test(`the page on ${szScreen} prints one page of A4 and of Letter: the plot at the print ratio, the values, ` +
       "the legend and the link", async () => {
    const { state, problems } = ReadLink(kLinkText);
    assert.deepEqual(problems, [], "the link reads whole");
    const reference = Reference(state, kModel.plot.width, kModel.plot.height, kModel.plot.printRatio);
    const szLink = `${PageUrl()}#${reference.stateText}`;
    const page = await browsers[szBrowser].browser.newPage();
    await page.setViewport(viewport);
    await page.goto(`${PageUrl()}#${kLinkText}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
    const texts = await WindowTexts(page);

    // What the sheet must say, and what it must not: the window's controls and its menu.
    const expected = [
      texts.caption,
      ...texts.readoutLabels.map(([szName, szUnit], i) => `${szName} ${reference.readouts[i]} ${szUnit}`),
      ...texts.groups.map((group) => `${group.title}: ${group.radios.find((radio) => radio.checked).text}`),
      ...texts.traces.filter((trace) => trace.shown).map((trace) => trace.name),
    ];
    const unexpected = [
      ...texts.groups.flatMap((group) => group.radios.filter((radio) => !radio.checked).map((radio) => radio.text)),
      ...texts.traces.filter((trace) => !trace.shown).map((trace) => trace.name),
      ...texts.sliders,
      ...texts.buttons,
      ...Object.values(kModel.menu).map((szEntry) => szEntry.replace("&", "")),
    ];
    assert.ok(expected.length >= 10 && unexpected.length >= 10, "the state shows some traces and hides others");

    for (const [szPaper, size] of kPapers) {
      const szFile = join(szFolder, `${szScreen} ${szPaper}.pdf`);
      writeFileSync(szFile, await page.pdf({ format: szPaper }));
      const szImages = join(szFolder, `${szScreen} ${szPaper}`);
      mkdirSync(szImages);
      const pdf = ReadPdf(szFile, szImages);
      assert.equal(pdf.nPages, 1, `${szScreen}, ${szPaper}: one page`);
      pdf.size.forEach((d, i) => assert.ok(Math.abs(d - size[i]) < 1, `${szScreen}, ${szPaper}: the page's size, ${pdf.size}`));
      for (const szWanted of expected)
        assert.ok(pdf.szText.includes(szWanted), `${szScreen}, ${szPaper}: the sheet says "${szWanted}": ${pdf.szText}`);
      for (const szUnwanted of unexpected)
        assert.ok(!HoldsWord(pdf.szText, szUnwanted), `${szScreen}, ${szPaper}: the sheet does not say "${szUnwanted}": ${pdf.szText}`);
      // The link, which may wrap at the page's edge.
      assert.ok(pdf.szText.replace(/ /g, "").includes(szLink), `${szScreen}, ${szPaper}: the link ${szLink}: ${pdf.szText}`);

      // The plot: the native engine's pixels at the print ratio, printed at its size in the window.
      const plots = pdf.images.filter((image) => image.width === reference.width && image.height === reference.height);
      assert.equal(plots.length, 1, `${szScreen}, ${szPaper}: one image of the plot at the print ratio, among ` +
                   JSON.stringify(pdf.images.map((image) => [image.width, image.height])));
      const [plot] = plots;
      plot.ppi.forEach((nPpi) => assert.ok(Math.abs(nPpi - 96 * kModel.plot.printRatio) <= 1,
                                           `${szScreen}, ${szPaper}: the plot printed at ${plot.ppi} dots an inch`));
      const pixels = PpmPixels(plot.file);
      assert.ok(pixels, `${szScreen}, ${szPaper}: the plot as pdfimages writes it, a PPM`);
      assert.ok(["rgb", "icc"].includes(plot.color), `${szScreen}, ${szPaper}: the plot in RGB, not ${plot.color}`);
      const szDiffer = PrintedDifference(pixels, reference.pixels, reference.width, plot.color === "icc" ? 1 : 0);
      assert.equal(szDiffer, null, `${szScreen}, ${szPaper}: the plot differs from the native composite: ${szDiffer}`);
    }

    // The window on screen is as it was, and goes on at the screen's ratio.
    await ExpectScreenPlot(page, state, viewport.deviceScaleFactor, `${szScreen}, after printing`);
    const [slider] = kModel.sliders;
    await page.focus(`#c${slider.id}`);
    await page.keyboard.press("ArrowRight");
    const positions = state.positions.map((nPosition, i) => (i === slider.index ? nPosition + slider.lineStep : nPosition));
    await ExpectScreenPlot(page, { ...state, positions }, viewport.deviceScaleFactor, `${szScreen}, a slider moved after printing`);
    await page.close();
  });
}

test("the page printed once the program has ended says that it has, and nothing else", async () => {
  const page = await browsers.chromium.browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(`${PageUrl()}#${kLinkText}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
  await page.click(`#c${await page.evaluate(() => kResource.IDCANCEL)}`);
  const szSaid = await page.evaluate(() => document.querySelector("#closed p").textContent);
  const szFile = join(szFolder, "closed.pdf");
  writeFileSync(szFile, await page.pdf({ format: "A4" }));
  const szImages = join(szFolder, "closed");
  mkdirSync(szImages);
  const pdf = ReadPdf(szFile, szImages);
  assert.equal(pdf.nPages, 1, "one page");
  assert.equal(pdf.szText, szSaid, "the page says that the program has ended, without its button");
  assert.equal(pdf.images.length, 0, "no plot, no legend");
  await page.close();
});

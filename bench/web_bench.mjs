// The page in headless Chromium, in one run:
//  - a slider step, from its input event until the canvas holds the new composite, against a bare
//    putImageData of the same composite into the same canvas;
//  - the page's load until its first complete paint, against a bare page with a canvas of the
//    same size that puts one image into it.
// Both are printed as ratios of medians; absolute times on a shared machine are not stable.
//
// Usage: node bench/web_bench.mjs <built page folder>   (after scripts/build-web.sh:
//        node bench/web_bench.mjs build-web/web/page)
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { LaunchChromium, PageUrl } from "../tests/web/browser.mjs";

const kStepsPerBatch = 200;
const kBatches = 25;
const kLoads = 21;

if (process.argv[2])
  process.env.SINORA_PAGE = resolve(process.argv[2]);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes the start of the first frame after the page says it has drawn everything: the paint of
// that frame is the first complete one.
function NoteFirstCompletePaint() {
  new MutationObserver((records, observer) => {
    if (document.documentElement.dataset.ready === "true") {
      observer.disconnect();
      requestAnimationFrame(() => { window.firstCompletePaint = performance.now(); });
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
}

async function TimeToFirstCompletePaint(browser, szUrl) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(NoteFirstCompletePaint);
  await page.goto(szUrl);
  await page.waitForFunction(() => window.firstCompletePaint !== undefined);
  const dTime = await page.evaluate(() => window.firstCompletePaint);
  await page.close();
  return dTime;
}

async function StepAndPutImageData(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(PageUrl());
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
  const times = await page.evaluate((nSteps, nBatches) => {
    const slider = document.getElementById("c1000");
    const canvas = document.getElementById("plot");
    const context = canvas.getContext("2d");
    // Off resonance, so that every step changes every trace it redraws.
    const StepBatch = () => {
      const t0 = performance.now();
      for (let i = 0; i < nSteps; ++i) {
        slider.value = String(i % 200 < 100 ? 40 + (i % 100) : 140 - (i % 100));
        slider.dispatchEvent(new Event("input", { bubbles: true }));
      }
      return (performance.now() - t0) / nSteps;
    };
    const composite = context.getImageData(0, 0, canvas.width, canvas.height);
    const PutBatch = () => {
      const t0 = performance.now();
      for (let i = 0; i < nSteps; ++i)
        context.putImageData(composite, 0, 0);
      return (performance.now() - t0) / nSteps;
    };
    StepBatch();
    PutBatch();
    const steps = [];
    const puts = [];
    for (let n = 0; n < nBatches; ++n) {
      steps.push(StepBatch());
      puts.push(PutBatch());
    }
    return { steps, puts };
  }, kStepsPerBatch, kBatches);
  await page.close();
  return times;
}

const folder = mkdtempSync(join(tmpdir(), "sinora-bare-page-"));
writeFileSync(join(folder, "index.html"), `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Bare page</title></head>
<body><canvas width="371" height="220"></canvas>
<script>
document.querySelector("canvas").getContext("2d", { alpha: false }).putImageData(new ImageData(371, 220), 0, 0);
document.documentElement.dataset.ready = "true";
</script></body></html>
`);
const szBareUrl = pathToFileURL(join(folder, "index.html")).href;

const chromium = await LaunchChromium();
try {
  const { steps, puts } = await StepAndPutImageData(chromium.browser);
  const dStep = median(steps);
  const dPut = median(puts);

  const sinoraLoads = [];
  const bareLoads = [];
  await TimeToFirstCompletePaint(chromium.browser, PageUrl());
  await TimeToFirstCompletePaint(chromium.browser, szBareUrl);
  for (let n = 0; n < kLoads; ++n) {
    sinoraLoads.push(await TimeToFirstCompletePaint(chromium.browser, PageUrl()));
    bareLoads.push(await TimeToFirstCompletePaint(chromium.browser, szBareUrl));
  }
  const dSinoraLoad = median(sinoraLoads);
  const dBareLoad = median(bareLoads);

  console.log(`slider step to canvas: ${(dStep * 1000).toFixed(0)} us; bare putImageData: ${(dPut * 1000).toFixed(0)} us` +
              ` (medians of ${kBatches} batches of ${kStepsPerBatch})`);
  console.log(`  step / putImageData = ${(dStep / dPut).toFixed(2)} (goal: at most 3)`);
  console.log(`first complete paint: ${dSinoraLoad.toFixed(1)} ms; bare page: ${dBareLoad.toFixed(1)} ms` +
              ` (medians of ${kLoads} loads from disk)`);
  console.log(`  page / bare page = ${(dSinoraLoad / dBareLoad).toFixed(2)} (goal: at most 1.5)`);
} finally {
  await chromium.close();
  rmSync(folder, { recursive: true, force: true });
}

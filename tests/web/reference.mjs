// What the native engine shows for a state of the window: composite_reference, built from the same
// library as the page's engine, run for the state, the plot's size in CSS pixels and the device
// pixel ratio. The page's tests take the front model's data as the page gets it (model.js): what
// the page shows is expected from the model and from the native engine, never from a copy.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";

// The page holds model.js inside its one file; the native build keeps it on its own as well.
export const kModel = new Function(readFileSync(process.env.SINORA_MODEL, "utf8") + "\nreturn kModel;")();

// The state of the window that decides what it shows.
export function StartState() {
  return {
    positions: kModel.sliders.map((slider) => slider.start),
    mode: kModel.start.constantV ? "V" : "I",
    shown: kModel.traces.map(() => kModel.start.shown),
    fullScale: kModel.scales.find((scale) => scale.id === kModel.start.scaleId).fullScale,
  };
}

// The line holds the state as the model writes it for a link (stateText). With a column of the
// layers, also the pen scale, the reading there as [name, reading, colour] lines (colour
// [r, g, b], null for the angle's line) and the table the model copies.
export function Reference(state, nCssWidth, nCssHeight, dRatio, nColumn = null) {
  const result = spawnSync(process.env.SINORA_REFERENCE, [
    String(nCssWidth), String(nCssHeight), String(dRatio),
    ...state.positions.map(String), state.mode, state.shown.map((b) => (b ? "1" : "0")).join(""),
    String(state.fullScale), ...(nColumn === null ? [] : [String(nColumn)]),
  ], { maxBuffer: 256 << 20 });
  assert.equal(result.status, 0, `composite_reference failed: ${result.stderr}`);
  const nEnd = result.stdout.indexOf(10);
  const header = JSON.parse(result.stdout.subarray(0, nEnd).toString());
  return { ...header, pixels: result.stdout.subarray(nEnd + 1) };
}

// What the model reads from a link's state text (composite_reference read): the state, as
// StartState's, and the sentences that say what it left out.
export function ReadLink(szText) {
  const result = spawnSync(process.env.SINORA_REFERENCE, ["read", szText]);
  assert.equal(result.status, 0, `composite_reference failed: ${result.stderr}`);
  const { problems, ...state } = JSON.parse(result.stdout.toString());
  return { state, problems };
}

// The canvas's pixels, as the page holds them.
export async function CanvasPixels(page) {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById("plot");
    const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let szBinary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      szBinary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, pixels: btoa(szBinary) };
  });
  return { ...shown, pixels: Buffer.from(shown.pixels, "base64") };
}

export function FirstDifference(actual, expected, nWidth) {
  for (let i = 0; i < expected.length; ++i) {
    if (actual[i] !== expected[i]) {
      const nPixel = Math.floor(i / 4);
      return `first at (${nPixel % nWidth}, ${Math.floor(nPixel / nWidth)})`;
    }
  }
  return "lengths differ";
}

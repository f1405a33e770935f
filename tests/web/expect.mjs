// What the page shows of the window's state, and the check of all of it against what the native
// engine and the model give for the same state (composite_reference).
import assert from "node:assert/strict";
import { CanvasPixels, FirstDifference, kModel, Reference } from "./reference.mjs";

const [kScaleX1, kScaleX10] = kModel.scales.map((scale) => scale.fullScale);

// What the page shows: the canvas's pixels and size, the readouts, the sliders and buttons.
export async function Shown(page) {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById("plot");
    const value = (nId) => document.getElementById("c" + nId).value;
    return {
      cssWidth: canvas.getBoundingClientRect().width,
      cssHeight: canvas.getBoundingClientRect().height,
      readouts: [1008, 1009, 1010, 1011, 1012].map(value),
      positions: [1000, 1001, 1002].map((nId) => Number(value(nId))),
      valueTexts: [1000, 1001, 1002].map((nId) => document.getElementById("c" + nId).getAttribute("aria-valuetext")),
      valueNows: [1000, 1001, 1002].map((nId) => document.getElementById("c" + nId).getAttribute("aria-valuenow")),
      shown: [1003, 1004, 1005, 1006, 1007].map((nId) => document.getElementById("c" + nId).checked),
      constantV: document.getElementById("c1013").checked,
      constantI: document.getElementById("c1014").checked,
      x1: document.getElementById("c1022").checked,
      x10: document.getElementById("c1023").checked,
      swatches: [1017, 1018].map((nId) => Number(document.getElementById("c" + nId).dataset.bitmap)),
      swatchNames: [1017, 1018].map((nId) => document.getElementById("c" + nId).alt),
      results: document.getElementById("results").textContent,
      description: document.getElementById(document.getElementById("plot").getAttribute("aria-describedby"))
        ?.textContent,
      focus: document.activeElement ? document.activeElement.id : "",
    };
  });
  return { ...shown, ...(await CanvasPixels(page)) };
}

// Checks everything the page shows against the native engine in the given state.
export async function Expect(page, state, nRatio, szStep) {
  const shown = await Shown(page);
  const reference = Reference(state, kModel.plot.width, kModel.plot.height, nRatio);
  assert.deepEqual(shown.positions, state.positions, `${szStep}: slider positions`);
  assert.deepEqual(shown.readouts, reference.readouts, `${szStep}: readouts`);
  assert.deepEqual(shown.valueTexts, reference.valueTexts, `${szStep}: slider value texts`);
  assert.deepEqual(shown.valueNows, reference.readouts.slice(0, 3), `${szStep}: slider values as shown`);
  assert.equal(shown.description, reference.description, `${szStep}: the plot's description`);
  // The live region holds what the last action announced: Z and the phase after a slider, the plot's
  // description after a button (the announcements' own test checks which, and how often).
  assert.ok(["", reference.results, reference.description].includes(shown.results), `${szStep}: live region`);
  assert.deepEqual(shown.shown, state.shown, `${szStep}: check boxes`);
  assert.deepEqual([shown.constantV, shown.constantI], [state.mode === "V", state.mode === "I"], `${szStep}: source`);
  assert.deepEqual([shown.x1, shown.x10], [state.fullScale === kScaleX1, state.fullScale === kScaleX10],
                   `${szStep}: scale`);
  const legend = kModel.traces.filter((trace) => trace.followsSource)
    .map((trace) => trace.legend[state.mode === "V" ? "constantV" : "constantI"]);
  assert.deepEqual(shown.swatches, legend.map((entry) => entry.picture), `${szStep}: legend`);
  assert.deepEqual(shown.swatchNames, legend.map((entry) => entry.name), `${szStep}: legend's names`);
  assert.deepEqual([shown.cssWidth, shown.cssHeight], [kModel.plot.width, kModel.plot.height],
                   `${szStep}: canvas in CSS pixels`);
  assert.deepEqual([shown.width, shown.height], [reference.width, reference.height], `${szStep}: canvas size`);
  assert.ok(shown.pixels.equals(reference.pixels),
            `${szStep}: canvas differs from the native composite, ${FirstDifference(shown.pixels, reference.pixels, reference.width)}`);
  return shown;
}

// Run in the page before it loads: keeps the first frame it paints once it says it is ready, its
// canvas (pixels as base64) and its controls, as window.firstFrame.
export function NoteFirstFrame() {
  new MutationObserver((records, observer) => {
    if (document.documentElement.dataset.ready !== "true")
      return;
    observer.disconnect();
    requestAnimationFrame(() => {
      const canvas = document.getElementById("plot");
      const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let szBinary = "";
      for (let i = 0; i < bytes.length; i += 0x8000)
        szBinary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      const rc = canvas.getBoundingClientRect();
      const value = (nId) => document.getElementById("c" + nId).value;
      window.firstFrame = {
        width: canvas.width, height: canvas.height, css: [rc.width, rc.height], pixels: btoa(szBinary),
        positions: [1000, 1001, 1002].map((nId) => Number(value(nId))),
        readouts: [1008, 1009, 1010].map(value),
        shown: [1003, 1004, 1005, 1006, 1007].map((nId) => document.getElementById("c" + nId).checked),
        constantV: document.getElementById("c1013").checked,
      };
    });
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
}

// The plot in the page: the engine's layers for the canvas at the screen's device pixel ratio, and
// the composite put into the canvas where the engine wrote it. A change of ratio (a move to another
// screen, a zoom) makes the layers again for it.
"use strict";

function PlotView(engine, canvas, onRatioChange) {
  const context = canvas.getContext("2d", { alpha: false });
  let image = null;
  // The ratio the layers were made for; 0 while there are none.
  let dRatio = 0;

  // Puts the composite into the canvas: its bytes are read where the engine wrote them.
  function Paint() {
    const pBytes = engine._sinora_canvas_pixels();
    if (pBytes === 0)
      return;
    const nWidth = engine._sinora_width();
    const nHeight = engine._sinora_height();
    if (image === null || image.data.buffer !== engine.HEAPU8.buffer || image.data.byteOffset !== pBytes ||
        image.width !== nWidth || image.height !== nHeight) {
      image = new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer, pBytes, nWidth * nHeight * 4), nWidth, nHeight);
    }
    context.putImageData(image, 0, 0);
  }

  // Makes the layers for the ratio of now and paints them; false when they cannot be made.
  function Create() {
    dRatio = window.devicePixelRatio || 1;
    image = null;
    if (!engine._sinora_create(kModel.plot.width, kModel.plot.height, dRatio))
      return false;
    canvas.width = engine._sinora_width();
    canvas.height = engine._sinora_height();
    Paint();
    window.matchMedia("(resolution: " + dRatio + "dppx)").addEventListener("change", onRatioChange, { once: true });
    return true;
  }

  // Whether the ratio is no longer the layers'. Browsers do not always tell of a change (an
  // emulated one, say), so every engine call's answer asks too.
  function RatioChanged() {
    return dRatio !== 0 && (window.devicePixelRatio || 1) !== dRatio;
  }

  // Frees the layers: the program has ended in the page.
  function Destroy() {
    engine._sinora_destroy();
    image = null;
    dRatio = 0;
  }

  window.addEventListener("resize", onRatioChange);
  return { Paint, Create, RatioChanged, Destroy };
}

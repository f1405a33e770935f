// The plot in the page: the engine's layers for the canvas at the layout's size (SinoraLayout) and
// the device pixels to each of its CSS pixels (the screen's ratio times the layout's zoom), the
// composite put into the canvas where the engine wrote it, and the cursor that reads it
// (PlotCursor) on a canvas laid over it, following the mouse over the plot and a finger on it. A
// change of ratio (a move to another screen, a zoom) makes the layers again for it; so does another
// layout, or the column at another width, which the page's script answers.
"use strict";

function PlotView(engine, canvas, onRatioChange) {
  const context = canvas.getContext("2d", { alpha: false });
  const overlay = document.createElement("canvas");
  overlay.id = "plot-cursor";
  overlay.setAttribute("aria-hidden", "true");
  canvas.after(overlay);
  const cursor = PlotCursor(engine, overlay);
  let image = null;
  // The ratio the layers were made for (SinoraLayout.Ratio); 0 while there are none.
  let dRatio = 0;
  // The query that tells when the screen's ratio changes; one at a time, or every making of the
  // layers (each resize of the column) would leave another listener behind.
  let ratioQuery = null;
  function WatchRatio() {
    if (ratioQuery)
      ratioQuery.removeEventListener("change", onRatioChange);
    ratioQuery = dRatio === 0 ? null : window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    if (ratioQuery)
      ratioQuery.addEventListener("change", onRatioChange, { once: true });
  }

  // Puts the composite into the canvas, its bytes read where the engine wrote them, and the cursor
  // over it, read from the same layers.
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
    cursor.Paint(dRatio);
  }

  // Makes the layers for the layout's plot size and the ratio of now, and paints them; false when
  // they cannot be made.
  function Create() {
    dRatio = SinoraLayout.Ratio();
    image = null;
    const size = SinoraLayout.PlotSize();
    if (!engine._sinora_create(size.width, size.height, dRatio)) {
      dRatio = 0;
      return false;
    }
    canvas.width = overlay.width = engine._sinora_width();
    canvas.height = overlay.height = engine._sinora_height();
    SinoraLayout.OnDevicePixels(canvas, canvas.width, canvas.height);
    // The overlay covers the canvas's box exactly, so each of its pixels lies on the canvas's.
    overlay.style.left = canvas.offsetLeft + "px";
    overlay.style.top = canvas.offsetTop + "px";
    overlay.style.width = canvas.style.width;
    overlay.style.height = canvas.style.height;
    overlay.style.translate = canvas.style.translate;
    Paint();
    WatchRatio();
    return true;
  }

  // Whether the ratio is no longer the layers'. Browsers do not always tell of a change (an
  // emulated one, say), so every engine call's answer asks too.
  function RatioChanged() {
    return dRatio !== 0 && SinoraLayout.Ratio() !== dRatio;
  }

  // Whether there are layers: none before the start nor once the program has ended.
  function Exists() {
    return dRatio !== 0;
  }

  // Frees the layers: the program has ended in the page.
  function Destroy() {
    engine._sinora_destroy();
    cursor.MoveTo(null);
    cursor.Paint(dRatio);
    image = null;
    dRatio = 0;
    WatchRatio();
  }

  // The cursor at a pointer's place, in the window's CSS pixels, which the layout's zoom enlarges
  // on the screen; a finger dragged past the plot's edge reads its edge.
  function FollowPointer(event, bClamp) {
    if (!Exists())
      return;
    if (RatioChanged())
      onRatioChange();
    const rc = overlay.getBoundingClientRect();
    const dZoom = SinoraLayout.Zoom();
    let x = (event.clientX - rc.left) / dZoom;
    if (bClamp)
      x = Math.min(Math.max(x, 0), rc.width / dZoom - 1 / dRatio);
    cursor.MoveTo(x);
    cursor.Paint(dRatio);
  }
  function HideCursor() {
    if (!cursor.IsShown())
      return;
    cursor.MoveTo(null);
    cursor.Paint(dRatio);
  }

  // The mouse (or a pen hovering) shows the cursor while over the plot. A finger shows it where it
  // touches and moves it while it drags; lifted, it leaves the reading until the next touch
  // elsewhere.
  let nFinger = null;
  // The plot takes no focus in the window: a click on it leaves the focus where it was.
  overlay.addEventListener("mousedown", (event) => event.preventDefault());
  overlay.addEventListener("pointermove", (event) => {
    if (event.pointerType !== "touch")
      FollowPointer(event, false);
    else if (event.pointerId === nFinger)
      FollowPointer(event, true);
  });
  overlay.addEventListener("pointerleave", (event) => {
    if (event.pointerType !== "touch")
      HideCursor();
  });
  overlay.addEventListener("pointerdown", (event) => {
    if (event.pointerType !== "touch")
      return;
    nFinger = event.pointerId;
    overlay.setPointerCapture(event.pointerId);
    FollowPointer(event, true);
  });
  const OnFingerUp = (event) => {
    if (event.pointerId === nFinger)
      nFinger = null;
  };
  overlay.addEventListener("pointerup", OnFingerUp);
  overlay.addEventListener("pointercancel", OnFingerUp);
  document.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "touch" && event.target !== overlay)
      HideCursor();
  }, true);

  // Draws the plot into target at the window's plot size and dPrintRatio device pixels to a pixel,
  // through layers made for it, then makes the screen's again; false when either cannot be made.
  function DrawForPrint(target, dPrintRatio) {
    if (!Exists())
      return false;
    const bDrawn = engine._sinora_create(kModel.plot.width, kModel.plot.height, dPrintRatio) !== 0;
    if (bDrawn) {
      target.width = engine._sinora_width();
      target.height = engine._sinora_height();
      const pixels = new Uint8ClampedArray(engine.HEAPU8.buffer, engine._sinora_canvas_pixels(),
                                           target.width * target.height * 4);
      target.getContext("2d", { alpha: false }).putImageData(new ImageData(pixels, target.width, target.height), 0, 0);
    }
    return Create() && bDrawn;
  }

  window.addEventListener("resize", onRatioChange);
  return {
    Paint, Create, RatioChanged, Exists, Destroy, DrawForPrint,
    // The composite as a PNG at the canvas's resolution, without the cursor.
    Picture() {
      return new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject(
        new Error("the browser made no picture of the plot"))), "image/png"));
    },
    // The element that takes the pointer over the plot.
    Surface() {
      return overlay;
    },
  };
}

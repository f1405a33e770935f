// Which layout the page shows, how large, and the plot's size in it. Where the window's width fits
// beside the page's margins, on a screen with a mouse or a pen or on a touch screen held sideways,
// the window's own layout, every control at its template rectangle, scaled to the largest of the
// model's zoom steps that fits the browser's window, or below the first step to just fit a short
// one; on a narrower screen (a phone held upright, a split screen, a high zoom), a touch screen held
// upright, or one too short for the window at kMinZoom, the same controls in one column, large
// enough for a finger, the plot across the column's full width. The browser lays the scaled window
// out at its size, so its text is drawn sharp; the plot and the pictures are drawn at the screen's
// ratio times the zoom (Ratio), never enlarged. The choice is made again at once on every resize or
// rotation, and told to the page's other parts with a "sinora-layout" event on window.
"use strict";

const SinoraLayout = (function () {
  const root = document.documentElement;
  const mainWindow = document.getElementById("main");
  const windows = [...document.querySelectorAll(".window")];
  const canvas = document.getElementById("plot");
  const frame = canvas.parentElement;
  // The plot's size in the window's layout, as the page was written; the script that draws the
  // plot changes the canvas's own size to the device pixels it holds.
  const kWindowPlot = Object.freeze({ width: canvas.width, height: canvas.height });
  const touch = window.matchMedia("(pointer: coarse)");
  // Below this the window's 11 px text could no longer be read, and the column takes over.
  const kMinZoom = 0.75;
  let dZoom = 1;

  // The largest zoom at which the window, drawn at zoom 1 now, fits the page within its margins;
  // 0 where its width does not fit at zoom 1.
  function FittingZoom() {
    const body = getComputedStyle(document.body);
    const nWidth = root.clientWidth - parseFloat(body.marginLeft) - parseFloat(body.marginRight);
    const nHeight = root.clientHeight - parseFloat(body.marginTop) - parseFloat(body.marginBottom);
    const rc = mainWindow.getBoundingClientRect();
    if (nWidth < rc.width)
      return 0;
    const dFit = Math.min(nWidth / rc.width, nHeight / rc.height);
    if (dFit < 1)
      return dFit;
    return kModel.zoomSteps.reduce((dBest, dStep) => (dStep <= dFit ? Math.max(dBest, dStep) : dBest), 1);
  }

  function SetZoom(d) {
    dZoom = d;
    // The focus ring: the browser draws a line's width zoomed in whole CSS pixels, rounded down,
    // and the ring is never less than 2 of them.
    for (const element of windows) {
      element.style.zoom = d === 1 ? "" : String(d);
      element.style.setProperty("--ring-width", Math.ceil(2 * d) / d + "px");
    }
  }

  // The canvas's size in CSS pixels of the window's own: the window's in its layout; in the column,
  // the frame's width within its edge, in whole pixels, at the window plot's proportions.
  function PlotSize() {
    if (root.dataset.layout !== "column")
      return kWindowPlot;
    const nWidth = Math.max(1, Math.floor(frame.clientWidth - 2 * canvas.offsetLeft));
    return { width: nWidth, height: Math.round(nWidth * kWindowPlot.height / kWindowPlot.width) };
  }

  let szLastPlot = "";
  function Update() {
    // Measured in the window's layout at zoom 1, which the column's would otherwise hide.
    root.dataset.layout = "window";
    SetZoom(1);
    const dFit = FittingZoom();
    const bUpright = root.clientHeight > root.clientWidth;
    const szLayout = dFit >= kMinZoom && !(touch.matches && bUpright) ? "window" : "column";
    root.dataset.layout = szLayout;
    SetZoom(szLayout === "window" ? dFit : 1);
    const size = PlotSize();
    const szPlot = szLayout + " " + size.width + "x" + size.height + " " + dZoom;
    if (szPlot !== szLastPlot) {
      szLastPlot = szPlot;
      canvas.style.width = size.width + "px";
      canvas.style.height = size.height + "px";
      window.dispatchEvent(new Event("sinora-layout"));
    }
  }

  function Ratio() {
    return (window.devicePixelRatio || 1) * dZoom;
  }

  // Shows an element that holds nWidth x nHeight device pixels (the plot's canvas, a picture) on as
  // many of the screen's, each on one: in the window's layout its box is made exactly that size, and
  // moved by less than a device pixel onto the screen's pixel grid, where the zoom would put the
  // template's rectangle between device pixels and the browser would stretch it to fit.
  function OnDevicePixels(element, nWidth, nHeight) {
    element.style.translate = "";
    if (root.dataset.layout !== "window")
      return;
    const dScreen = window.devicePixelRatio || 1;
    element.style.width = nWidth / Ratio() + "px";
    element.style.height = nHeight / Ratio() + "px";
    const rc = element.getBoundingClientRect();
    // The offset in the window's CSS pixels, which its zoom enlarges.
    const Offset = (d) => (Math.round(d * dScreen) - d * dScreen) / dScreen / dZoom;
    element.style.translate = Offset(rc.left) + "px " + Offset(rc.top) + "px";
  }

  Update();
  window.addEventListener("resize", Update);
  touch.addEventListener("change", Update);

  return Object.freeze({
    PlotSize, Update, OnDevicePixels,
    // How much larger than its CSS pixels the window is shown: 1 in the column.
    Zoom: () => dZoom,
    // The device pixels to each of the window's CSS pixels, which the plot and the pictures are
    // drawn at.
    Ratio,
  });
})();

// Which layout the page shows, and the plot's size in it. Where the whole window fits beside the
// page's margins and the pointer is a mouse or a pen, the window's own layout, every control at its
// template rectangle; on a narrower screen (a phone, a split screen, a high zoom) or a touch
// screen, the same controls in one column, large enough for a finger, the plot across the column's
// full width. The choice is made again at once on every resize or rotation, and told to the page's
// other parts with a "sinora-layout" event on window.
"use strict";

const SinoraLayout = (function () {
  const root = document.documentElement;
  const mainWindow = document.getElementById("main");
  const client = mainWindow.querySelector(".client");
  const canvas = document.getElementById("plot");
  const frame = canvas.parentElement;
  // The plot's size in the window's layout, as the page was written; the script that draws the
  // plot changes the canvas's own size to the device pixels it holds.
  const kWindowPlot = Object.freeze({ width: canvas.width, height: canvas.height });
  const touch = window.matchMedia("(pointer: coarse)");

  // The page's width that the window needs: its client area, its border and the page's margins.
  function WindowFits() {
    const body = getComputedStyle(document.body);
    const nMargins = parseFloat(body.marginLeft) + parseFloat(body.marginRight);
    const nBorders = mainWindow.offsetWidth - mainWindow.clientWidth;
    return document.documentElement.clientWidth >= parseFloat(client.style.width) + nBorders + nMargins;
  }

  // The canvas's size in CSS pixels: the window's in its layout; in the column, the frame's width
  // within its edge, in whole pixels, at the window plot's proportions.
  function PlotSize() {
    if (root.dataset.layout !== "column")
      return kWindowPlot;
    const nWidth = Math.max(1, Math.floor(frame.clientWidth - 2 * canvas.offsetLeft));
    return { width: nWidth, height: Math.round(nWidth * kWindowPlot.height / kWindowPlot.width) };
  }

  let szLastPlot = "";
  function Update() {
    // Measured in the window's layout, which the column's would otherwise hide.
    root.dataset.layout = "window";
    const szLayout = WindowFits() && !touch.matches ? "window" : "column";
    root.dataset.layout = szLayout;
    const size = PlotSize();
    canvas.style.width = size.width + "px";
    canvas.style.height = size.height + "px";
    const szPlot = szLayout + " " + size.width + "x" + size.height;
    if (szPlot !== szLastPlot) {
      szLastPlot = szPlot;
      window.dispatchEvent(new Event("sinora-layout"));
    }
  }

  Update();
  window.addEventListener("resize", Update);
  touch.addEventListener("change", Update);

  return Object.freeze({ PlotSize, Update });
})();

// The page's pictures (the schematic, the logo, the legend's swatches and the icon), drawn by the
// engine's picture code at the device pixel ratio they are shown at, as the window draws them: an
// image of exactly as many device pixels as it covers, never a small one enlarged by the browser.
// The schematic's lines take the text's colour, light or dark. Everything is drawn again when the
// ratio, the layout or the colour scheme changes.
"use strict";

function SinoraPictures(engine) {
  const mainWindow = document.getElementById("main");
  const scratch = document.createElement("canvas");
  const scratchContext = scratch.getContext("2d");

  // Each picture once: what it is, read from the file name the page was written with.
  const images = [...document.querySelectorAll("img")].map((image) => {
    const szSource = image.getAttribute("src");
    const bitmap = /bitmap_(\d+)\.png$/.exec(szSource);
    const icon = /icon_\d+_(\d+)\.png$/.exec(szSource);
    // A swatch's box in the window's layout, as the page was written.
    const box = [parseFloat(image.style.width), parseFloat(image.style.height)];
    return { image, szFile: szSource, nBitmapId: bitmap ? Number(bitmap[1]) : 0, nIconSide: icon ? Number(icon[1]) : 0, box };
  });

  // The device pixels to each of the window's CSS pixels, at the layout's zoom.
  const Ratio = () => SinoraLayout.Ratio();

  function Ink() {
    const rgb = getComputedStyle(mainWindow).color.match(/\d+/g).map(Number);
    return (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
  }

  // The bytes the engine drew last, as an image URL.
  function DrawnUrl(pBytes) {
    const nWidth = engine._sinora_picture_width();
    const nHeight = engine._sinora_picture_height();
    scratch.width = nWidth;
    scratch.height = nHeight;
    const bytes = new Uint8ClampedArray(engine.HEAPU8.buffer, pBytes, nWidth * nHeight * 4);
    scratchContext.putImageData(new ImageData(bytes, nWidth, nHeight), 0, 0);
    return { szUrl: scratch.toDataURL("image/png"), nWidth, nHeight };
  }

  // The bitmaps' sizes in CSS pixels: their sizes drawn at a ratio of 1.
  const kBitmapSize = new Map();
  function BitmapSize(nBitmapId) {
    if (!kBitmapSize.has(nBitmapId)) {
      Draw(nBitmapId, 1, 0, 0);
      kBitmapSize.set(nBitmapId, [engine._sinora_picture_width(), engine._sinora_picture_height()]);
    }
    return kBitmapSize.get(nBitmapId);
  }

  // Draws a bitmap at dRatio; a swatch fills nWidth x nHeight CSS pixels.
  function Draw(nBitmapId, dRatio, nWidth, nHeight) {
    if (nBitmapId === kResource.IDB_SCHEMATIC)
      return engine._sinora_draw_schematic(dRatio, Ink());
    if (nBitmapId === kResource.IDB_LOGO)
      return engine._sinora_draw_logo(dRatio);
    return engine._sinora_draw_swatch(nBitmapId, Math.round(nWidth * dRatio), Math.round(nHeight * dRatio), dRatio);
  }

  // At a ratio of 1 the page's own files, which the same code drew, are the pictures themselves:
  // the icons, the logo, the schematic in black and a swatch at the template's size. They are
  // shown as they are, and spare the page's start their drawing.
  function FileServes(entry, dRatio) {
    if (dRatio !== 1)
      return false;
    if (entry.nBitmapId === kResource.IDB_SCHEMATIC)
      return Ink() === 0;
    return !entry.image.classList.contains("bitmap") || document.documentElement.dataset.layout === "window";
  }

  function ShowPicture(entry) {
    const { image, nBitmapId, nIconSide } = entry;
    const dRatio = Ratio();
    image.dataset.bitmap = String(nBitmapId || "");
    if (nBitmapId !== 0)
      entry.szFile = "bitmap_" + nBitmapId + ".png";
    if (FileServes(entry, dRatio)) {
      image.style.translate = "";
      if (image.classList.contains("bitmap")) {
        image.style.width = entry.box[0] + "px";
        image.style.height = entry.box[1] + "px";
      }
      if (image.getAttribute("src") !== entry.szFile) {
        // A file's own size; a swatch keeps the box the layout gives it.
        if (!image.classList.contains("bitmap")) {
          image.style.removeProperty("width");
          image.style.removeProperty("height");
        }
        image.src = entry.szFile;
      }
      return;
    }
    let pBytes;
    let nCssWidth;
    let nCssHeight;
    if (nIconSide !== 0) {
      [nCssWidth, nCssHeight] = [nIconSide, nIconSide];
      pBytes = engine._sinora_draw_icon(Math.round(nIconSide * dRatio));
    } else if (image.classList.contains("bitmap")) {
      // A swatch fills the box the layout gives it, and keeps it.
      [nCssWidth, nCssHeight] = document.documentElement.dataset.layout === "window" ? entry.box
        : [image.offsetWidth, image.offsetHeight];
      pBytes = Draw(nBitmapId, dRatio, nCssWidth, nCssHeight);
    } else {
      [nCssWidth, nCssHeight] = BitmapSize(nBitmapId);
      pBytes = Draw(nBitmapId, dRatio, nCssWidth, nCssHeight);
    }
    if (!pBytes)
      return;
    const drawn = DrawnUrl(pBytes);
    if (!image.classList.contains("bitmap")) {
      image.style.width = nCssWidth + "px";
      image.style.height = nCssHeight + "px";
    }
    SinoraLayout.OnDevicePixels(image, drawn.nWidth, drawn.nHeight);
    image.src = drawn.szUrl;
  }

  function ShowAll() {
    for (const entry of images)
      ShowPicture(entry);
  }

  // Shows another bitmap in an image, as the legend does when the source changes.
  function ShowBitmap(image, nBitmapId) {
    const entry = images.find((candidate) => candidate.image === image);
    entry.nBitmapId = nBitmapId;
    ShowPicture(entry);
  }

  ShowAll();
  window.addEventListener("sinora-layout", ShowAll);
  window.matchMedia("(prefers-color-scheme: dark)").addEventListener("change", ShowAll);
  let dShownRatio = Ratio();
  function FollowRatio() {
    if (Ratio() === dShownRatio)
      return;
    dShownRatio = Ratio();
    ShowAll();
  }
  window.addEventListener("resize", FollowRatio);

  return Object.freeze({ ShowAll, ShowBitmap, FollowRatio });
}

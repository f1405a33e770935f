// The page on the screens it meets: a phone, a tablet and a desktop, each at device scales 1, 2
// and 3, in the light and the dark scheme, and the extremes (a 320 px phone, 4K at scale 2). On
// each: nothing off screen and no horizontal scrolling, the layout that fits, targets and text
// large enough for a finger where the controls stand in one column, every text, the schematic
// and the focus ring in enough contrast, the pictures and the plot at the device's resolution,
// the plot pixel for pixel the native engine's at that size and pen scale.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { LaunchChromium, LaunchFirefox, ServePage } from "./browser.mjs";
import { CanvasPixels, FirstDifference, kModel, Reference, StartState } from "./reference.mjs";

const kScreens = [
  { name: "phone", width: 390, height: 844, touch: true, layout: "column" },
  { name: "tablet", width: 820, height: 1180, touch: true, layout: "column" },
  { name: "desktop", width: 1280, height: 800, touch: false, layout: "window" },
];
const kCases = kScreens.flatMap((screen) =>
  [1, 2, 3].flatMap((nScale) => ["light", "dark"].map((szScheme) => ({ ...screen, nScale, szScheme }))));

// WCAG's relative luminance and contrast ratio of two "rgb(...)" colours or [r, g, b] triples.
function Luminance(rgb) {
  const [r, g, b] = rgb.map((n) => {
    const c = n / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function Contrast(a, b) {
  const [l1, l2] = [Luminance(a), Luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

async function OpenPage(browser, { width, height, nScale, touch, szScheme }) {
  const page = await browser.newPage();
  // Firefox takes its scheme from its preferences (LaunchFirefox).
  if (browser.protocol === "cdp")
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: szScheme }]);
  await page.setViewport({ width, height, deviceScaleFactor: nScale, hasTouch: touch, isMobile: touch });
  await page.goto(`${server.szOrigin}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
  await PicturesLoaded(page);
  return page;
}

// Waits until every picture is loaded at the size it is drawn for; the survey then says what is not.
async function PicturesLoaded(page) {
  await page.waitForFunction(() => [...document.querySelectorAll("#main img")].every((image) => {
    const r = image.getBoundingClientRect();
    return image.complete && image.naturalWidth === Math.round(r.width * devicePixelRatio);
  }), { timeout: 5000 }).catch(() => {});
}

// What the page shows of its layout, text, colours and pictures.
async function Survey(page) {
  return page.evaluate(() => {
    const rgbOf = (szColour) => szColour.match(/[\d.]+/g).slice(0, 3).map(Number);
    const alphaOf = (szColour) => {
      const parts = szColour.match(/[\d.]+/g);
      return parts.length > 3 ? Number(parts[3]) : 1;
    };
    // The colour behind an element: the first ancestor's background that is not clear.
    const background = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const szColour = getComputedStyle(e).backgroundColor;
        if (alphaOf(szColour) === 1)
          return rgbOf(szColour);
      }
      return [255, 255, 255];
    };
    const visible = (element) => {
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== "hidden";
    };
    const main = document.getElementById("main");
    const elements = [...main.querySelectorAll("*")].filter(visible);
    const texts = elements.filter((e) => [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== "") ||
                                         (e.tagName === "INPUT" && e.type === "text"));
    const targets = [...main.querySelectorAll("input, button, label.radio")].filter(visible);
    const describe = (e) => e.id || e.textContent.trim() || e.className;
    return {
      layout: document.documentElement.dataset.layout,
      viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      scrollWidth: document.scrollingElement.scrollWidth,
      offScreen: elements.filter((e) => {
        const r = e.getBoundingClientRect();
        return r.left < 0 || r.right > document.documentElement.clientWidth + 0.5;
      }).map(describe),
      smallText: texts.filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map(describe),
      smallTargets: targets.filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width < 24 || r.height < 24;
      }).map((e) => `${describe(e)} ${Math.round(e.getBoundingClientRect().width)}x${Math.round(e.getBoundingClientRect().height)}`),
      textColours: texts.map((e) => ({ name: describe(e), fg: rgbOf(getComputedStyle(e).color), bg: background(e) })),
      // The client's parts that cover one another, in pairs; a part without an id of its own is
      // named by the first id inside it.
      overlaps: (() => {
        const parts = [...main.querySelectorAll(".client > *")].filter(visible);
        const name = (e) => e.id || e.querySelector("[id]")?.id || e.className;
        const pairs = [];
        for (let i = 0; i < parts.length; ++i) {
          for (let j = i + 1; j < parts.length; ++j) {
            const a = parts[i].getBoundingClientRect();
            const b = parts[j].getBoundingClientRect();
            if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5)
              pairs.push([name(parts[i]), name(parts[j])].sort().join(" "));
          }
        }
        return pairs.sort();
      })(),
      face: background(document.querySelector("#main .client")),
      pictures: [...document.querySelectorAll("#main img")].map((image) => {
        const r = image.getBoundingClientRect();
        return { name: image.id || image.className, css: [r.width, r.height], at: [r.left, r.top],
                 natural: [image.naturalWidth, image.naturalHeight] };
      }),
      plot: (() => {
        const canvas = document.getElementById("plot");
        const r = canvas.getBoundingClientRect();
        // What the frame leaves beside the plot, within its edge: its frame line on either side
        // and, in the column, less than a pixel that the plot's whole CSS pixels leave over.
        const nSpare = canvas.parentElement.getBoundingClientRect().width - 4 - r.width;
        return { css: [r.width, r.height], at: [r.left, r.top], device: [canvas.width, canvas.height], nSpare };
      })(),
      ratio: window.devicePixelRatio,
      zoom: parseFloat(getComputedStyle(document.getElementById("main")).zoom),
      window: (() => {
        const r = document.getElementById("main").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
      })(),
    };
  });
}

// The pixels of an image as the page holds them, and the colours it uses, by count.
async function PictureColours(page, szSelector) {
  return page.evaluate(async (szSelector) => {
    const image = document.querySelector(szSelector);
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const counts = {};
    for (let i = 0; i < bytes.length; i += 4) {
      if (bytes[i + 3] === 0)
        continue;
      const szKey = `${bytes[i]},${bytes[i + 1]},${bytes[i + 2]}`;
      counts[szKey] = (counts[szKey] || 0) + 1;
    }
    return counts;
  }, szSelector);
}

// The focus ring of each control reached by Tab: its colour against what lies behind it (the
// face, or for a check box its swatch's fill, which the ring stands on).
async function FocusRings(page) {
  const rings = [];
  const swatchFill = {};
  for (const [nBox, nSwatch] of [[1003, 1017], [1004, 1018], [1005, 1019], [1006, 1020], [1007, 1021]]) {
    const counts = await PictureColours(page, `#c${nSwatch}`);
    // The fill is the swatch's most frequent colour.
    swatchFill[`c${nBox}`] = Object.entries(counts).sort((a, b) => b[1] - a[1])[0][0].split(",").map(Number);
  }
  await page.focus("#c1000");
  for (let i = 0; i < 20; ++i) {
    const ring = await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      let behind = null;
      for (let a = e.parentElement; a; a = a.parentElement) {
        const szColour = getComputedStyle(a).backgroundColor;
        if (!/rgba\(.*, 0\)$/.test(szColour)) {
          behind = szColour.match(/[\d.]+/g).slice(0, 3).map(Number);
          break;
        }
      }
      return { id: e.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
               colour: style.outlineColor.match(/[\d.]+/g).slice(0, 3).map(Number), behind };
    });
    // Past the last control the focus leaves the page.
    if (ring.id === "" || rings.some((r) => r.id === ring.id))
      break;
    if (swatchFill[ring.id])
      ring.behind = swatchFill[ring.id];
    rings.push(ring);
    await page.keyboard.press("Tab");
  }
  return rings;
}

// Whether a picture's box covers whole device pixels, as many as it holds.
function OnDevicePixels(picture, dRatio) {
  for (const d of [...picture.at, ...picture.css].map((n) => n * dRatio))
    // Within the browser's layout unit, 1/64 of a CSS pixel, which it snaps to the device pixel.
    assert.ok(Math.abs(d - Math.round(d)) <= dRatio / 64 + 1e-9, `${picture.name} on whole device pixels: ${picture.at} ${picture.css} at ${dRatio}`);
  assert.deepEqual(picture.css.map((n) => Math.round(n * dRatio)), picture.natural, `${picture.name} stretched`);
}

// How large the window is shown, and so the plot's size in the window's own CSS pixels and the device
// pixels to each that it must be drawn at: in the window's layout its plot keeps the template's
// size, enlarged by the zoom; in the column the plot is as wide as the column, at the screen's ratio.
function Scaled(survey) {
  if (survey.layout === "column")
    return { dZoom: 1, plot: survey.plot.css, dRatio: survey.ratio };
  // The plot's box stands on whole device pixels (OnDevicePixels), within one of its size at the zoom.
  const dZoom = survey.zoom;
  survey.plot.css.forEach((n, i) => {
    const nTemplate = [kModel.plot.width, kModel.plot.height][i];
    assert.ok(Math.abs(n - nTemplate * dZoom) <= 1 / survey.ratio, `the plot at zoom ${dZoom}: ${survey.plot.css}`);
  });
  return { dZoom, plot: [kModel.plot.width, kModel.plot.height], dRatio: survey.ratio * dZoom };
}

// Everything above on one screen.
async function CheckScreen(browser, screen) {
  const page = await OpenPage(browser, screen);
  const survey = await Survey(page);
  assert.equal(survey.layout, screen.layout, "layout");
  assert.ok(survey.scrollWidth <= survey.viewport[0], `no horizontal scrolling: ${survey.scrollWidth} > ${survey.viewport[0]}`);
  assert.deepEqual(survey.offScreen, [], "nothing off screen");
  if (screen.layout === "column") {
    assert.deepEqual(survey.smallText, [], "text of 16 CSS pixels at least");
    assert.deepEqual(survey.smallTargets, [], "targets of 24 x 24 CSS pixels at least");
    // Each check box stands on its trace's swatch, as in the window; no other part covers another.
    const onSwatches = kModel.traces.map((trace) => [`c${trace.showId}`, `c${trace.swatchId}`].sort().join(" ")).sort();
    assert.deepEqual(survey.overlaps, onSwatches, "parts that cover one another");
  }
  for (const { name, fg, bg } of survey.textColours)
    assert.ok(Contrast(fg, bg) >= 4.5, `${name}: contrast ${Contrast(fg, bg).toFixed(2)} of ${fg} on ${bg}`);

  // The schematic's lines against the face.
  const schematic = await PictureColours(page, ".schematic");
  for (const szInk of Object.keys(schematic)) {
    const ink = szInk.split(",").map(Number);
    assert.ok(Contrast(ink, survey.face) >= 4.5, `schematic ${ink} on ${survey.face}: ${Contrast(ink, survey.face).toFixed(2)}`);
  }

  // Every picture holds one device pixel for each it covers, and is never enlarged; in the window's
  // layout, which its zoom may put between device pixels, each stands exactly on as many device
  // pixels as it holds.
  for (const picture of [...survey.pictures, { name: "the plot", ...survey.plot, natural: survey.plot.device }]) {
    const expected = picture.css.map((n) => Math.round(n * screen.nScale));
    assert.deepEqual(picture.natural, expected, `${picture.name} at device resolution`);
    if (survey.layout === "window")
      OnDevicePixels(picture, screen.nScale);
  }

  // The plot: as many device pixels as it covers, never stretched, and the native engine's
  // pixels for its size in the window's CSS pixels and the ratio it is shown at.
  const scaled = Scaled(survey);
  const [nCssWidth, nCssHeight] = scaled.plot;
  assert.ok(Number.isInteger(nCssWidth) && Number.isInteger(nCssHeight), `plot in whole CSS pixels: ${scaled.plot}`);
  assert.deepEqual(survey.plot.device, survey.plot.css.map((n) => Math.round(n * screen.nScale)), "plot at device resolution");
  const shown = await CanvasPixels(page);
  const reference = Reference(StartState(), nCssWidth, nCssHeight, scaled.dRatio);
  assert.ok(shown.pixels.equals(reference.pixels), `plot differs from the native composite, ${FirstDifference(shown.pixels, reference.pixels, shown.width)}`);

  // The focus ring on every control, against what lies behind it.
  for (const ring of await FocusRings(page)) {
    assert.notEqual(ring.style, "none", `${ring.id}: ring drawn`);
    assert.ok(ring.width >= 2, `${ring.id}: ring 2 CSS pixels wide`);
    assert.ok(Contrast(ring.colour, ring.behind) >= 3, `${ring.id}: ring ${ring.colour} on ${ring.behind}: ${Contrast(ring.colour, ring.behind).toFixed(2)}`);
  }
  await page.close();
  return survey;
}

// Served, so that the test may read the pictures' pixels, which a page opened from disk may not.
let server;
let chromium;
before(async () => {
  server = await ServePage();
  chromium = await LaunchChromium();
});
after(async () => {
  await chromium.close();
  await server.close();
});

describe("the page on phones, tablets and desktops", () => {
  for (const screen of kCases) {
    test(`${screen.name} ${screen.width}x${screen.height} at scale ${screen.nScale}, ${screen.szScheme}`,
         () => CheckScreen(chromium.browser, screen));
  }

  test("a 320 CSS pixel phone: one column, nothing off screen", async () => {
    const page = await OpenPage(chromium.browser, { width: 320, height: 640, nScale: 2, touch: true, szScheme: "light" });
    const survey = await Survey(page);
    assert.equal(survey.layout, "column");
    assert.ok(survey.scrollWidth <= 320, `no horizontal scrolling: ${survey.scrollWidth}`);
    assert.deepEqual(survey.offScreen, []);
    assert.deepEqual(survey.smallTargets, []);
    await page.close();
  });

  // A large screen or a projector, and a phone turned sideways: the whole window in the viewport, as
  // large as one of the zoom steps lets it fit (a phone's, smaller than its template's to fit), its
  // text laid out at that size and the plot and pictures drawn at the resulting device resolution
  // (CheckScreen).
  for (const [screen, dZoom] of [
    [{ name: "projector", width: 1920, height: 1080, nScale: 1, touch: false, layout: "window", szScheme: "light" }, 2.5],
    [{ name: "4K", width: 1920, height: 1080, nScale: 2, touch: false, layout: "window", szScheme: "dark" }, 2.5],
    [{ name: "phone turned", width: 844, height: 390, nScale: 3, touch: true, layout: "window", szScheme: "light" }, null],
  ]) {
    test(`${screen.name} ${screen.width}x${screen.height} at scale ${screen.nScale}: the window fills the screen, sharp`, async () => {
      const survey = await CheckScreen(chromium.browser, screen);
      const box = survey.window;
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= screen.width && box.bottom <= screen.height,
                `the whole window in the viewport: ${JSON.stringify(box)}`);
      assert.ok(box.width >= 0.9 * screen.width || box.height >= 0.9 * screen.height,
                `the window fills 90 % of the viewport's width or height: ${box.width} x ${box.height}`);
      if (dZoom !== null)
        assert.equal(Scaled(survey).dZoom, dZoom, "zoom");
    });
  }

  // Changing whether the screen is a touch screen reloads the page in the emulation, so a phone
  // turns and a desktop window changes size, each in its own page.
  const kSequences = [
    ["a phone turned", { width: 390, height: 844, nScale: 3, touch: true, szScheme: "light" }, [
      ["landscape", { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, "window"],
      ["portrait again", { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, "column"],
    ]],
    ["a desktop window resized and zoomed", { width: 1000, height: 700, nScale: 1, touch: false, szScheme: "light" }, [
      ["narrowed to half", { width: 500, height: 700, deviceScaleFactor: 1 }, "column"],
      ["wide again at ratio 1.25", { width: 1024, height: 700, deviceScaleFactor: 1.25 }, "window"],
      ["zoomed to 150 %", { width: 640, height: 480, deviceScaleFactor: 1.5 }, "column"],
      ["zoomed back to 100 %", { width: 1000, height: 700, deviceScaleFactor: 1 }, "window"],
    ]],
  ];
  for (const [szName, start, steps] of kSequences) {
    test(`${szName}: lays out again at once, the plot made again at its new size in the same state`, async () => {
      const page = await OpenPage(chromium.browser, start);
      // A state other than the start, kept through every change.
      await page.focus("#c1000");
      await page.keyboard.press("End");
      await page.click("#c1005");
      const state = StartState();
      state.positions[0] = kModel.sliders[0].max;
      state.shown[2] = false;
      for (const [szStep, viewport, szLayout] of steps) {
        await page.setViewport(viewport);
        // A browser tells of a resize in the next frame, before its animation frame callbacks.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await PicturesLoaded(page);
        const survey = await Survey(page);
        assert.equal(survey.layout, szLayout, `${szStep}: layout`);
        // The spare pixels and the frame's edges are the window's, which its zoom enlarges.
        const nSpare = (survey.plot.nSpare + 4) / Scaled(survey).dZoom - 4;
        assert.ok(nSpare > 1 && nSpare < 3, `${szStep}: the plot fills its frame, ${nSpare} px spare`);
        assert.deepEqual(survey.offScreen, [], `${szStep}: nothing off screen`);
        const dRatio = viewport.deviceScaleFactor;
        assert.deepEqual(survey.plot.device, survey.plot.css.map((n) => Math.round(n * dRatio)), `${szStep}: plot at device resolution`);
        for (const picture of survey.pictures)
          assert.deepEqual(picture.natural, picture.css.map((n) => Math.round(n * dRatio)), `${szStep}: ${picture.name}`);
        const shown = await CanvasPixels(page);
        const scaled = Scaled(survey);
        const reference = Reference(state, ...scaled.plot, scaled.dRatio);
        assert.ok(shown.pixels.equals(reference.pixels), `${szStep}: plot ${FirstDifference(shown.pixels, reference.pixels, shown.width)}`);
      }
      await page.close();
    });
  }

  // Found by the soak (tests/web/soak.mjs): every making of the layers left a listener behind on a
  // new query of the screen's ratio, so a window dragged narrower and wider, which makes them
  // again at each step, held one more each time.
  // The count is the renderer's: the page has a browser context, and so a renderer, of its own, so
  // that the other tests' pages, closed or not, count nothing.
  test("a column resized again and again holds no more listeners than it started with", async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await OpenPage(context, { width: 390, height: 844, nScale: 1, touch: false, szScheme: "light" });
    const client = await page.createCDPSession();
    await client.send("Performance.enable");
    const Listeners = async () => {
      await client.send("HeapProfiler.collectGarbage");
      const { metrics } = await client.send("Performance.getMetrics");
      return metrics.find((metric) => metric.name === "JSEventListeners").value;
    };
    const nAtStart = await Listeners();
    for (let i = 0; i < 20; ++i)
      await page.setViewport({ width: 380 + (i % 2) * 20, height: 844, deviceScaleFactor: 1 });
    // A browser tells of a resize in the next frame.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.equal(await Listeners(), nAtStart, "listeners after 20 resizes");
    await context.close();
  });
});

// Firefox through the same library: the phone (by its width, since Firefox cannot be made a touch
// screen through the protocol, nor can the tablet, whose width takes the window) and the desktop,
// at scales 1 and 3, light and dark.
const kFirefoxCases = kCases.filter((screen) => screen.name !== "tablet" && screen.nScale !== 2)
  .map((screen) => ({ ...screen, touch: false }));
for (const szScheme of ["light", "dark"]) {
  describe(`the page in Firefox ESR, ${szScheme}`, () => {
    let firefox;
    before(async () => {
      firefox = await LaunchFirefox({ bDark: szScheme === "dark" });
    });
    after(async () => {
      await firefox.close();
    });
    for (const screen of kFirefoxCases.filter((candidate) => candidate.szScheme === szScheme)) {
      test(`${screen.name} ${screen.width}x${screen.height} at scale ${screen.nScale}`,
           () => CheckScreen(firefox.browser, screen));
    }
  });
}

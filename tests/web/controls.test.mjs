// Every control of the window answers a finger and a mouse in every layout: on a phone upright and
// turned, the smallest phone, a tablet, a narrow browser window, a desktop and a desktop zoomed to
// 200 %, each control is pressed by a tap, a click, and a press on its label's text where it has
// one. Before each press the element at the point pressed must be the control or its label, so
// that no frame or decoration lies over it; after it, the control holds its new state and the plot
// is the native engine's for the state the controls show.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { LaunchChromium, LaunchFirefox, ServePage } from "./browser.mjs";
import { CanvasPixels, FirstDifference, kModel, Reference, StartState } from "./reference.mjs";

const kLayouts = [
  { name: "phone upright", width: 390, height: 844, nScale: 3, touch: true, layout: "column" },
  { name: "phone turned", width: 844, height: 390, nScale: 3, touch: true, layout: "window" },
  { name: "smallest phone", width: 320, height: 640, nScale: 2, touch: true, layout: "column" },
  { name: "tablet", width: 820, height: 1180, nScale: 2, touch: true, layout: "column" },
  { name: "narrow window", width: 580, height: 800, nScale: 1, touch: false, layout: "column" },
  { name: "narrow window", width: 580, height: 800, nScale: 2, touch: false, layout: "column" },
  { name: "desktop", width: 1280, height: 800, nScale: 1, touch: false, layout: "window" },
  { name: "desktop zoomed to 200 %", width: 640, height: 400, nScale: 2, touch: false, layout: "column" },
];

// How a control is pressed: where on the screen, and with what. A finger only where the screen is
// a touch screen; a press on the label's text with the screen's own pointer.
const kKinds = [
  { name: "tap", bTouch: true, bLabel: false },
  { name: "click", bTouch: false, bLabel: false },
  { name: "label", bTouch: null, bLabel: true },
];

// The page's state in the controls, as the reference takes it.
async function ShownState(page) {
  return page.evaluate((model) => {
    const control = (nId) => document.getElementById("c" + nId);
    return {
      positions: model.sliders.map((slider) => Number(control(slider.id).value)),
      mode: control(model.source.constantVId).checked ? "V" : "I",
      shown: model.traces.map((trace) => control(trace.showId).checked),
      fullScale: model.scales.find((scale) => control(scale.id).checked).fullScale,
    };
  }, kModel);
}

async function OpenPage(browser, url, screen) {
  const page = await browser.newPage();
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.nScale,
                           hasTouch: screen.touch, isMobile: screen.touch });
  await page.goto(url);
  await Ready(page);
  return page;
}

async function Ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
}

// The point to press: the middle of the element, or of its text where it holds other elements
// beside the text (a radio button's label), or a fraction of the way along a slider's track. The
// element is first scrolled to the middle of the screen. Also what lies on top at that point.
async function Target(page, szSelector, dAlong = 0.5) {
  return page.evaluate((szSelector, dAlong) => {
    const element = document.querySelector(szSelector);
    element.scrollIntoView({ block: "center", inline: "center" });
    let rc = element.getBoundingClientRect();
    const text = [...element.childNodes].find((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "");
    if (text && element.children.length > 0) {
      const range = document.createRange();
      range.selectNodeContents(text);
      rc = range.getBoundingClientRect();
    }
    const x = rc.left + rc.width * dAlong;
    const y = rc.top + rc.height / 2;
    const top = document.elementFromPoint(x, y);
    const describe = (e) => (e ? `${e.tagName.toLowerCase()}${e.id ? "#" + e.id : ""}.${e.className}` : "nothing");
    return { x, y, bOnTop: top === element || (element.tagName === "LABEL" && element.contains(top)), szTop: describe(top) };
  }, szSelector, dAlong);
}

async function Press(page, target, bTouch) {
  if (bTouch)
    await page.touchscreen.tap(target.x, target.y);
  else
    await page.mouse.click(target.x, target.y);
}

// FNV-1a over bytes, so that the page hands over a number rather than every pixel of the plot; the
// same function runs in the page.
function Fnv(bytes) {
  let nHash = 0x811c9dc5;
  for (let i = 0; i < bytes.length; ++i)
    nHash = Math.imul(nHash ^ bytes[i], 0x01000193) >>> 0;
  return nHash;
}

async function ExpectPlot(page, state, szWhat) {
  const shown = await page.evaluate((szFnv) => {
    const Hash = new Function(`return ${szFnv}`)();
    const canvas = document.getElementById("plot");
    const rc = canvas.getBoundingClientRect();
    const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: rc.width, height: rc.height, ratio: devicePixelRatio, nHash: Hash(bytes),
             bWindow: document.documentElement.dataset.layout === "window" };
  }, Fnv.toString());
  // In the window's layout the plot keeps the template's size, enlarged by the window's zoom.
  const dZoom = shown.bWindow ? shown.width / kModel.plot.width : 1;
  const reference = Reference(state, Math.round(shown.width / dZoom), Math.round(shown.height / dZoom), shown.ratio * dZoom);
  if (shown.nHash === Fnv(reference.pixels))
    return;
  const pixels = await CanvasPixels(page);
  assert.ok(pixels.pixels.equals(reference.pixels),
            `${szWhat}: the plot is not the native engine's, ${FirstDifference(pixels.pixels, reference.pixels, pixels.width)}`);
}

// The selector of what is pressed for a control: the control, or the label that names it.
function Selector(nId, bLabel, szLabel) {
  return bLabel ? szLabel : `#c${nId}`;
}

// Presses every control of the main window in turn, the sliders, check boxes and buttons of the
// source and the scale, then About (and the About box's OK) and Close, and checks each.
async function PressEverything(browser, url, screen, kind) {
  const bTouch = kind.bTouch ?? screen.touch;
  const page = await OpenPage(browser, url, screen);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), screen.layout, "layout");
  const resource = await page.evaluate(() => ({ ...kResource }));
  const state = StartState();

  const PressAt = async (szSelector, szWhat, dAlong = 0.5) => {
    const target = await Target(page, szSelector, dAlong);
    assert.ok(target.bOnTop, `${szWhat}: ${target.szTop} lies over ${szSelector} at (${target.x}, ${target.y})`);
    await Press(page, target, bTouch);
  };

  // A slider moves to the point of its track that is pressed; its label only takes it the focus.
  const kAlong = [0.2, 0.85, 0.05];
  for (const slider of kModel.sliders) {
    const szWhat = `slider ${slider.index}`;
    if (kind.bLabel) {
      await PressAt(`label[for="c${slider.id}"]`, szWhat);
      assert.equal(await page.evaluate(() => document.activeElement.id), `c${slider.id}`, `${szWhat}: focused by its label`);
      continue;
    }
    const dAlong = kAlong[slider.index % kAlong.length];
    await PressAt(`#c${slider.id}`, szWhat, dAlong);
    const nPosition = Number(await page.$eval(`#c${slider.id}`, (input) => input.value));
    const nPressed = slider.min + dAlong * (slider.max - slider.min);
    // The thumb's width keeps the track's ends a few positions from the input's.
    assert.ok(Math.abs(nPosition - nPressed) <= 0.1 * (slider.max - slider.min),
              `${szWhat}: pressed at position ${nPressed}, moved to ${nPosition}`);
    assert.notEqual(await page.$eval(`#c${slider.readoutId}`, (edit) => edit.value),
                    await page.$eval(`#c${slider.readoutId}`, (edit) => edit.defaultValue), `${szWhat}: readout followed`);
    state.positions[slider.index] = nPosition;
    assert.deepEqual(await ShownState(page), state, `${szWhat}: state`);
    await ExpectPlot(page, state, szWhat);
  }

  for (const trace of kModel.traces) {
    const szWhat = `${trace.name} box`;
    await PressAt(Selector(trace.showId, kind.bLabel, `label[for="c${trace.showId}"]`), szWhat);
    state.shown[trace.index] = false;
    assert.deepEqual(await ShownState(page), state, `${szWhat}: state`);
    await ExpectPlot(page, state, szWhat);
  }

  // Each button of a group away from the start's and back. A radio button's label holds the button
  // and its text.
  const radio = (nId) => Selector(nId, kind.bLabel, `label.radio:has(> #c${nId})`);
  const kSteps = [
    [kModel.source.constantIId, (s) => { s.mode = "I"; }],
    [kModel.source.constantVId, (s) => { s.mode = "V"; }],
    ...kModel.scales.slice().reverse().map((scale) => [scale.id, (s) => { s.fullScale = scale.fullScale; }]),
  ];
  for (const [nId, Apply] of kSteps) {
    const szWhat = `button ${nId}`;
    await PressAt(radio(nId), szWhat);
    Apply(state);
    assert.equal(await page.$eval(`#c${nId}`, (input) => input.checked), true, `${szWhat}: checked`);
    assert.deepEqual(await ShownState(page), state, `${szWhat}: state`);
    await ExpectPlot(page, state, szWhat);
  }

  if (!kind.bLabel) {
    // About opens the About box, its OK closes it; Close ends the program, which offers to start
    // again, and starting again shows the start.
    await PressAt(`#c${resource.IDC_ABOUT}`, "About");
    assert.equal(await page.$eval("#about", (dialog) => dialog.open), true, "About opens the About box");
    await PressAt(`#about-c${resource.IDOK}`, "OK");
    assert.equal(await page.$eval("#about", (dialog) => dialog.open), false, "OK closes the About box");
    await PressAt(`#c${resource.IDCANCEL}`, "Close");
    assert.equal(await page.$eval("#main", (main) => main.hidden), true, "Close ends the program");
    const reloaded = page.waitForNavigation();
    await PressAt("#restart", "Start again");
    await reloaded;
    await Ready(page);
    await ExpectPlot(page, StartState(), "started again");
  }
  await page.close();
}

let server;
before(async () => {
  server = await ServePage();
});
after(async () => {
  await server.close();
});

describe("every control answers a press in Chromium", () => {
  let chromium;
  before(async () => {
    chromium = await LaunchChromium();
  });
  after(async () => {
    await chromium.close();
  });
  for (const screen of kLayouts) {
    for (const kind of kKinds.filter((candidate) => candidate.bTouch !== true || screen.touch)) {
      test(`${screen.name} ${screen.width}x${screen.height} at scale ${screen.nScale}: ${kind.name}`,
           () => PressEverything(chromium.browser, `${server.szOrigin}/`, screen, kind));
    }
  }
});

// Firefox cannot be made a touch screen through the protocol: the layouts that the width alone
// chooses, pressed with the mouse.
describe("every control answers a press in Firefox ESR", () => {
  let firefox;
  before(async () => {
    firefox = await LaunchFirefox();
  });
  after(async () => {
    await firefox.close();
  });
  const kByWidth = kLayouts.filter((screen) => !screen.touch || screen.width < 600).map((screen) => ({ ...screen, touch: false }));
  for (const screen of kByWidth) {
    for (const kind of kKinds.filter((candidate) => candidate.bTouch !== true)) {
      test(`${screen.name} ${screen.width}x${screen.height} at scale ${screen.nScale}: ${kind.name}`,
           () => PressEverything(firefox.browser, `${server.szOrigin}/`, screen, kind));
    }
  }
});

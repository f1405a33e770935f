// A long run of the page in headless Chromium under seeded random user actions: keys on every
// control, clicks, drags of the sliders' thumbs, the mouse and a finger on the plot, the window
// menu by every way it opens and with each of its entries, Copy Plot, the About box, and the
// browser's window resized, moved to screens of other device pixel ratios and given a touch screen
// or a mouse. Every thousand actions the page is checked against the native engine for the state
// its controls show (the plot pixel for pixel, the readouts, the cursor's label) and its memory is
// read: the JavaScript heap after a full collection, the engine's WebAssembly memory, the
// document's nodes and event listeners. Each document the run makes (the first, and a new one each
// time the program is started again) is measured on its own: after its warm-up each measure must
// stay within a small bound of what that document held at the warm-up's end.
//
// Not a test of the test command: scripts/soak.sh runs it.
// Usage: node soak.mjs [actions] [seed]
//   SINORA_PAGE, SINORA_REFERENCE, SINORA_MODEL name the built page, the native composite_reference
//   and the page's model (as for the page's tests). A failure prints the seed and the action's
//   index: the same seed and count replay it.
import { LaunchChromium, ServePage } from "./browser.mjs";
import { CanvasPixels, FirstDifference, kModel, Reference } from "./reference.mjs";

const nActions = Number(process.argv[2] || 100000);
const nSeed = Number(process.argv[3] || (Date.now() % 0x100000000));
// A run may be given a time: it then ends at the first check after it, with the actions made by then.
const nMinutes = Number(process.env.SINORA_SOAK_MINUTES || Infinity);
const kCheckpoint = 1000;
// The first tenth of a run, in whole checks, fills the caches: 10,000 of 100,000 actions. Each
// document started again has a warm-up of the same length from its start.
const kWarmUp = Math.max(kCheckpoint, Math.floor(nActions / 10 / kCheckpoint) * kCheckpoint);
// What each measure may grow by after the warm-up: the heap allows for what is in flight (a copy's
// picture being encoded, the last announcement), the nodes and listeners for the menu, the About
// box and the live region's text at any moment; the engine's memory never shrinks, and must not
// grow once every size of layer has been made.
const kBounds = { heap: 1024 * 1024, wasm: 0, nodes: 40, listeners: 10 };

// mulberry32: small, and the same sequence from a seed in every version of Node.
function Random(nState) {
  return () => {
    nState = (nState + 0x6d2b79f5) >>> 0;
    let t = nState;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = Random(nSeed);
const Uniform = (nLow, nHigh) => nLow + Math.floor(random() * (nHigh - nLow + 1));
const Pick = (items) => items[Uniform(0, items.length - 1)];

const id = (nId) => `#c${nId}`;
const kSliders = kModel.sliders.map((slider) => slider.id);
const kBoxes = kModel.traces.map((trace) => trace.showId);
const kRadios = [kModel.source.constantVId, kModel.source.constantIId, ...kModel.scales.map((scale) => scale.id)];
// The sliders' readouts, then Z's and the phase's.
const kReadouts = kModel.sliders.map((slider) => slider.readoutId).concat([1011, 1012]);
const kAbout = 1024;
const kClose = 2;
const kSliderKeys = ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End"];
const kArrows = ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"];
// Keys that end nothing wherever the focus is: letters (among them the menu's keys) and digits.
// (Space, on the Close button, would end the program: the memory the run watches would start
// afresh in a new document.)
const kPlainKeys = [..."acdfglqrxz019"];
const kScreens = [
  [320, 568], [360, 640], [390, 844], [412, 915], [768, 1024], [800, 600], [1024, 768], [1280, 800], [1366, 768],
  [1920, 1080], [700, 500], [660, 900],
];
const kRatios = [1, 1.25, 1.5, 1.75, 2, 2.5, 3];

let page;
let cdp;
let actionLog = [];
let nActionIndex = -1;
const counts = {};
// Milliseconds spent in each kind of action.
const spent = {};
let nRestarts = 0;
// Set when the program was started again: the next action first readies the new document.
let bNewDocument = false;
const faults = [];

function Say(szLine) {
  process.stdout.write(szLine + "\n");
}

function Fail(szWhat) {
  Say(`FAULT at action ${nActionIndex} (seed ${nSeed}): ${szWhat}`);
  Say("the last actions:");
  for (const szAction of actionLog.slice(-15))
    Say("  " + szAction);
  process.exit(1);
}

function Note(szText) {
  actionLog.push(`${nActionIndex}: ${szText}`);
  if (actionLog.length > 50)
    actionLog = actionLog.slice(-20);
}

// An element's box in the viewport, after a user has scrolled it into view (the one-column layout
// is taller than a phone), in one call to the page; for a slider also where its thumb stands (0 to
// 1 along it).
async function Box(szSelector) {
  const box = await page.evaluate((sz) => {
    const element = document.querySelector(sz);
    element.scrollIntoView({ block: "nearest", inline: "nearest" });
    const rc = element.getBoundingClientRect();
    const at = element.type === "range" ? (element.value - element.min) / (element.max - element.min) : null;
    return { x: rc.left, y: rc.top, width: rc.width, height: rc.height, at };
  }, szSelector);
  if (box.width === 0 || box.height === 0)
    Fail(`${szSelector} is not shown`);
  return box;
}

const PointIn = (box) => ({ x: box.x + 1 + random() * Math.max(0, box.width - 2), y: box.y + 1 + random() * Math.max(0, box.height - 2) });

// Waits until the page stands still: a wheel's scroll is animated, a finger flicked across the
// page leaves it gliding, and a resize is told and answered in the next frames; a user waits for
// it before aiming at a control.
async function ScrollSettled() {
  await page.evaluate(async () => {
    const Frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    let szLast = "";
    for (let nStill = 0, nFrames = 0; nStill < 3 && nFrames < 120; ++nFrames) {
      await Frame();
      const szNow = `${scrollX},${scrollY}`;
      nStill = szNow === szLast ? nStill + 1 : 0;
      szLast = szNow;
    }
  });
}

async function Press(szKey, modifiers = []) {
  for (const szModifier of modifiers)
    await page.keyboard.down(szModifier);
  await page.keyboard.press(szKey);
  for (const szModifier of [...modifiers].reverse())
    await page.keyboard.up(szModifier);
}

async function Focus(nId) {
  await page.evaluate((sz) => document.querySelector(sz).focus(), id(nId));
}

async function Situation() {
  return page.evaluate(() => ({
    about: document.getElementById("about").open,
    menu: !document.getElementById("window-menu").hidden,
    closed: document.getElementById("main").hidden,
    focus: document.activeElement ? document.activeElement.id : "",
  }));
}

// Brings the window back to where the next action expects it: no About box or menu over it, the
// program running. Each step is a user's (Escape, Enter on the notice's button).
async function Settle() {
  for (let i = 0; i < 4; ++i) {
    const situation = await Situation();
    if (situation.closed) {
      await page.focus("#restart");
      await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
      await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
      ++nRestarts;
      bNewDocument = true;
      Note("started again from the notice");
    } else if (situation.about || situation.menu) {
      await Press("Escape");
    } else {
      return;
    }
  }
  Fail("the window did not come back after Escape and a restart");
}

async function ClickOn(nId, szWhat) {
  const point = PointIn(await Box(id(nId)));
  Note(`click on ${szWhat} ${nId} at (${point.x.toFixed(1)}, ${point.y.toFixed(1)})`);
  await page.mouse.click(point.x, point.y);
}

async function KeyOn(nId, szKey, szWhat) {
  Note(`key ${JSON.stringify(szKey)} on ${szWhat} ${nId}`);
  await Focus(nId);
  await Press(szKey);
}

// The actions: a kind's weight against the sum of all weights.
const kKinds = [
  ["slider key", 200, () => KeyOn(Pick(kSliders), Pick(kSliderKeys), "slider")],
  ["slider key held", 30, async () => {
    const nId = Pick(kSliders);
    const szKey = Pick(kSliderKeys);
    const nRepeats = Uniform(1, 12);
    Note(`key ${szKey} held on slider ${nId} for ${nRepeats} repeats`);
    await Focus(nId);
    for (let i = 0; i <= nRepeats; ++i)
      await page.keyboard.down(szKey);
    await page.keyboard.up(szKey);
  }],
  ["thumb drag", 100, async () => {
    const nId = Pick(kSliders);
    const box = await Box(id(nId));
    const start = { x: box.x + 8 + box.at * (box.width - 16), y: box.y + box.height / 2 };
    const nMoves = Uniform(1, 6);
    Note(`drag on slider ${nId} from (${start.x.toFixed(1)}, ${start.y.toFixed(1)}), ${nMoves} moves`);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (let i = 0; i < nMoves; ++i)
      await page.mouse.move(box.x - 40 + random() * (box.width + 80), box.y - 20 + random() * (box.height + 40));
    await page.mouse.up();
  }],
  ["slider click", 60, () => ClickOn(Pick(kSliders), "slider")],
  ["wheel", 20, async () => {
    const point = PointIn(await Box(id(Pick(kSliders))));
    const nDelta = Pick([-240, -120, 120, 240]);
    Note(`wheel by ${nDelta} at (${point.x.toFixed(1)}, ${point.y.toFixed(1)})`);
    await page.mouse.move(point.x, point.y);
    await page.mouse.wheel({ deltaY: nDelta });
    await ScrollSettled();
  }],
  ["check box click", 100, () => ClickOn(Pick(kBoxes), "check box")],
  ["check box Space", 40, () => KeyOn(Pick(kBoxes), " ", "check box")],
  ["radio button click", 80, () => ClickOn(Pick(kRadios), "radio button")],
  ["radio button key", 40, () => KeyOn(Pick(kRadios), Pick([...kArrows, " "]), "radio button")],
  ["Tab", 40, async () => {
    const bBack = random() < 0.5;
    Note(bBack ? "Shift+Tab" : "Tab");
    await Press("Tab", bBack ? ["Shift"] : []);
  }],
  ["plain key", 30, async () => {
    const szKey = Pick(kPlainKeys);
    const { focus } = await Situation();
    Note(`key "${szKey}" on ${focus || "the page"}`);
    await Press(szKey);
  }],
  ["About by its button", 25, async () => {
    const szHow = Pick(["click", "Space", "Enter"]);
    Note(`About by ${szHow} on its button`);
    if (szHow === "click")
      await ClickOn(kAbout, "the About button");
    else
      await KeyOn(kAbout, szHow === "Space" ? " " : "Enter", "the About button");
    await CloseAbout();
  }],
  ["window menu", 30, async () => {
    await OpenMenu();
    if (!(await Situation()).menu)
      Fail("the window menu did not open");
    const nMoves = Uniform(0, 4);
    for (let i = 0; i < nMoves; ++i)
      await Press(Pick(["ArrowDown", "ArrowUp", "Home", "End"]));
    const szChoice = Pick(["Copy Plot by Enter", "Copy Plot by its key", "About", "Escape", "Tab", "a click elsewhere",
                           "a click on Copy Plot"]);
    Note(`then ${nMoves} moves and ${szChoice}`);
    switch (szChoice) {
    case "Copy Plot by Enter":
      await Press("Home");
      await Press("Enter");
      break;
    case "Copy Plot by its key":
      await Press(kModel.menu.copyPlot.charAt(kModel.menu.copyPlot.indexOf("&") + 1).toLowerCase());
      break;
    case "About":
      await Press("End");
      await Press(" ");
      await CloseAbout();
      break;
    case "a click elsewhere": {
      // Where the menu lies over the schematic, Escape instead, as a click there would choose.
      const point = PointIn(await Box(".schematic"));
      const bOnMenu = await page.evaluate((x, y) => document.getElementById("window-menu").contains(document.elementFromPoint(x, y)),
                                          point.x, point.y);
      if (bOnMenu) {
        Note("the menu lies there: Escape");
        await Press("Escape");
      } else {
        await page.mouse.click(point.x, point.y);
      }
      break;
    }
    case "a click on Copy Plot": {
      const box = await Box("#window-menu [role=menuitem]");
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      break;
    }
    default:
      await Press(szChoice);
    }
    const situation = await Situation();
    if (situation.menu)
      Fail(`the window menu stayed open after ${szChoice}`);
    if (situation.about)
      Fail(`the About box opened after ${szChoice}`);
  }],
  ["Ctrl+C", 10, async () => {
    const nId = Pick([...kSliders, ...kBoxes, ...kReadouts]);
    const bSelect = kReadouts.includes(nId) && random() < 0.5;
    Note(`Ctrl+C on ${nId}${bSelect ? " with its text selected" : ""}`);
    await Focus(nId);
    if (bSelect)
      await page.$eval(id(nId), (input) => input.select());
    await Press("c", ["Control"]);
  }],
  ["mouse over the plot", 80, async () => {
    const box = await Box("#plot");
    const nMoves = Uniform(1, 3);
    Note(`mouse over the plot, ${nMoves} moves`);
    for (let i = 0; i < nMoves; ++i) {
      const point = PointIn(box);
      await page.mouse.move(point.x, point.y);
    }
    if (random() < 0.3)
      await page.mouse.move(box.x + box.width / 2, box.y - 15);
  }],
  ["touch", 60, async () => {
    const box = await Box("#plot");
    const start = PointIn(box);
    const szHow = Pick(["tap", "drag", "drag off the plot", "tap elsewhere", "tap a check box"]);
    Note(`touch: ${szHow} from (${start.x.toFixed(1)}, ${start.y.toFixed(1)})`);
    const Round = (point) => ({ x: Math.round(point.x), y: Math.round(point.y) });
    switch (szHow) {
    case "tap": {
      const at = Round(start);
      await page.touchscreen.tap(at.x, at.y);
      break;
    }
    case "drag":
    case "drag off the plot": {
      const at = Round(start);
      await page.touchscreen.touchStart(at.x, at.y);
      const nMoves = Uniform(1, 5);
      for (let i = 0; i < nMoves; ++i) {
        const to = Round(szHow === "drag" ? PointIn(box) : { x: box.x - 30 + random() * (box.width + 60), y: start.y });
        await page.touchscreen.touchMove(Math.max(0, to.x), Math.max(0, to.y));
      }
      await page.touchscreen.touchEnd();
      break;
    }
    case "tap elsewhere": {
      const at = Round(PointIn(await Box(".schematic")));
      await page.touchscreen.tap(at.x, at.y);
      break;
    }
    default: {
      const at = Round(PointIn(await Box(id(Pick(kBoxes)))));
      await page.touchscreen.tap(at.x, at.y);
    }
    }
    await ScrollSettled();
  }],
  ["resize", 15, async () => {
    const [nWidth, nHeight] = random() < 0.7 ? Pick(kScreens) : [Uniform(300, 1600), Uniform(400, 1100)];
    Note(`window resized to ${nWidth}x${nHeight}`);
    await Emulate({ width: nWidth, height: nHeight });
  }],
  ["device pixel ratio", 15, async () => {
    const dRatio = Pick(kRatios);
    Note(`moved to a screen at ratio ${dRatio}`);
    await Emulate({ ratio: dRatio });
  }],
  ["touch screen", 5, async () => {
    const bTouch = !emulation.touch;
    Note(bTouch ? "a touch screen" : "a mouse only");
    await Emulate({ touch: bTouch });
  }],
  // Rare: each start again makes a new document, whose memory the checks measure afresh.
  ["program ended", 0.03, async () => {
    const szHow = Pick(["Escape", "Enter on a check box", "the Close button", "Close in the menu"]);
    Note(`program ended by ${szHow}`);
    switch (szHow) {
    case "Escape":
      await Focus(Pick(kSliders));
      await Press("Escape");
      break;
    case "Enter on a check box":
      await Focus(Pick(kBoxes));
      await Press("Enter");
      break;
    case "the Close button":
      await ClickOn(kClose, "the Close button");
      break;
    default:
      await Focus(Pick(kSliders));
      await Press("F10", ["Shift"]);
      await Press(kModel.menu.close.charAt(kModel.menu.close.indexOf("&") + 1).toLowerCase());
    }
    if (!(await Situation()).closed)
      Fail(`${szHow} did not end the program`);
  }],
];
// The kinds after which the program may have ended, or a plain key left an About box open that
// the user then closes.
const kMayOpen = new Set(["plain key", "program ended"]);
const nTotalWeight = kKinds.reduce((nSum, [, nWeight]) => nSum + nWeight, 0);

function PickKind() {
  let dDraw = random() * nTotalWeight;
  for (const kind of kKinds) {
    if (dDraw < kind[1])
      return kind;
    dDraw -= kind[1];
  }
  return kKinds[kKinds.length - 1];
}

async function OpenMenu() {
  // A long press takes the better part of a second: one menu in ten.
  const szHow = Pick(["right click", "right click", "right click", "right click on the plot", "right click on the plot",
                      "Shift+F10", "Shift+F10", "the Menu key", "the Menu key", "a long press"]);
  Note(`window menu by ${szHow}`);
  switch (szHow) {
  case "right click": {
    // Anywhere in the window but on a readout, which keeps the browser's own menu.
    const target = Pick([...kSliders, ...kBoxes, ...kRadios, kAbout].map(id).concat([".schematic", ".logo"]));
    const point = PointIn(await Box(target));
    await page.mouse.click(point.x, point.y, { button: "right" });
    break;
  }
  case "right click on the plot": {
    const point = PointIn(await Box("#plot"));
    await page.mouse.click(point.x, point.y, { button: "right" });
    break;
  }
  case "Shift+F10":
  case "the Menu key":
    await Focus(Pick([...kSliders, ...kBoxes, ...kRadios, kAbout]));
    if (szHow === "Shift+F10")
      await Press("F10", ["Shift"]);
    else
      await Press("ContextMenu");
    break;
  default: {
    const box = await Box("#plot");
    const x = Math.round(box.x + box.width / 2);
    const y = Math.round(box.y + box.height / 2);
    await page.touchscreen.touchStart(x, y);
    await page.waitForFunction(() => !document.getElementById("window-menu").hidden, { timeout: 5000 })
      .catch(() => Fail("a long press opened no menu"));
    await page.touchscreen.touchEnd();
  }
  }
}

async function CloseAbout() {
  if (!(await Situation()).about)
    Fail("the About box did not open");
  const szHow = Pick(["Escape", "Enter", "Space", "a click on OK"]);
  Note(`About box closed by ${szHow}`);
  if (szHow === "a click on OK") {
    const box = await Box("#about-c1");
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await Press(szHow === "Space" ? " " : szHow);
  }
  // The dialog's close event comes a task later.
  await page.waitForFunction(() => !document.getElementById("about").open, { timeout: 5000 })
    .catch(() => Fail(`the About box stayed open after ${szHow}`));
}

// The browser's window: its size in CSS pixels, its screen's ratio, and whether it has a touch
// screen, set without a reload, as a user's moves and settings change them.
const emulation = { width: 800, height: 600, ratio: 1, touch: false };
async function Emulate(change) {
  Object.assign(emulation, change);
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: emulation.width, height: emulation.height, deviceScaleFactor: emulation.ratio, mobile: false,
  });
  await cdp.send("Emulation.setTouchEmulationEnabled", emulation.touch ? { enabled: true, maxTouchPoints: 5 } : { enabled: false });
  // A browser tells of a resize in the next frame; the page lays itself out again then.
  if (page.url() !== "about:blank")
    await ScrollSettled();
}

// What the page shows, and the state its controls show.
async function Shown() {
  const shown = await page.evaluate((model) => {
    const control = (nId) => document.getElementById("c" + nId);
    const plot = document.getElementById("plot");
    return {
      state: {
        positions: model.sliders.map((slider) => Number(control(slider.id).value)),
        mode: control(model.constantVId).checked ? "V" : "I",
        shown: model.boxes.map((nId) => control(nId).checked),
        fullScale: model.scales.find((scale) => control(scale.id).checked)?.fullScale,
      },
      radios: model.radios.map((nId) => control(nId).checked),
      css: [parseFloat(plot.style.width), parseFloat(plot.style.height)],
      ratio: devicePixelRatio,
      zoom: parseFloat(getComputedStyle(document.getElementById("main")).zoom),
      readouts: model.readouts.map((nId) => control(nId).value),
      label: document.getElementById("plot-cursor").textContent,
      message: document.getElementById("message").hidden ? "" : document.getElementById("message").textContent,
      layout: document.documentElement.dataset.layout,
    };
  }, { sliders: kModel.sliders, constantVId: kModel.source.constantVId, boxes: kBoxes, scales: kModel.scales,
       radios: kRadios, readouts: kReadouts });
  return { ...shown, ...(await CanvasPixels(page)) };
}

// The plot, readouts and cursor against the native engine for the state the controls show; the
// mouse is first moved onto the plot, at a random column, as a user looking at it would.
async function CheckAgainstTheEngine() {
  await Settle();
  const box = await Box("#plot");
  const point = PointIn(box);
  await page.mouse.move(point.x, point.y);
  const shown = await Shown();
  if (shown.message !== "")
    Fail(`the page shows a message: ${shown.message}`);
  if (shown.radios.filter((b) => b).length !== 2 || shown.radios[0] === shown.radios[1])
    Fail(`radio buttons ${shown.radios}`);
  const nColumn = Math.floor((point.x - box.x) * shown.ratio);
  // The window's layout keeps its plot at the template's size, drawn at the screen's ratio times the
  // window's zoom; the column's plot is as wide as the column, at the screen's ratio.
  const [nWidth, nHeight, dRatio] = shown.layout === "column" ? [...shown.css, shown.ratio]
    : [kModel.plot.width, kModel.plot.height, shown.ratio * shown.zoom];
  const reference = Reference(shown.state, nWidth, nHeight, dRatio, nColumn);
  const szWhere = `${shown.layout} layout, plot ${shown.css.join("x")} at ratio ${shown.ratio}, zoom ${shown.zoom}, state ${JSON.stringify(shown.state)}`;
  if (shown.width !== reference.width || shown.height !== reference.height)
    Fail(`canvas ${shown.width}x${shown.height}, the engine's ${reference.width}x${reference.height} (${szWhere})`);
  if (!shown.pixels.equals(reference.pixels))
    Fail(`the plot differs from the native engine's, ${FirstDifference(shown.pixels, reference.pixels, reference.width)} (${szWhere})`);
  if (JSON.stringify(shown.readouts) !== JSON.stringify(reference.readouts))
    Fail(`readouts ${shown.readouts}, the engine's ${reference.readouts} (${szWhere})`);
  const szLabel = reference.reading.map(([szName, szReading]) => szName + "\t" + szReading).join("\n");
  if (shown.label !== szLabel)
    Fail(`the cursor's label at column ${nColumn} reads ${JSON.stringify(shown.label)}, the engine's ${JSON.stringify(szLabel)} (${szWhere})`);
  return shown;
}

async function Memory() {
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = await cdp.send("Runtime.getHeapUsage");
  const { metrics } = await cdp.send("Performance.getMetrics");
  const metric = (szName) => metrics.find((entry) => entry.name === szName)?.value;
  const nWasm = await page.evaluate(() => window.sinoraSoakEngine?.HEAPU8.buffer.byteLength ?? -1);
  return { heap: heap.usedSize, wasm: nWasm, nodes: metric("Nodes"), listeners: metric("JSEventListeners") };
}

async function OpenPage(browser, szOrigin) {
  page = await browser.newPage();
  page.on("pageerror", (error) => faults.push(`script error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      faults.push(`console error: ${message.text()}`);
  });
  // The engine the page makes, kept where the soak can read its memory's size.
  await page.evaluateOnNewDocument(() => {
    let create;
    Object.defineProperty(globalThis, "createSinoraEngine", {
      configurable: true,
      get: () => (create ? (options) => create(options).then((engine) => {
        window.sinoraSoakEngine = engine;
        return engine;
      }) : undefined),
      set: (value) => { create = value; },
    });
  });
  cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const session = await browser.target().createCDPSession();
  await session.send("Browser.grantPermissions", { origin: szOrigin, permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
  await Emulate({});
  await page.goto(`${szOrigin}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
}

const MiB = (n) => (n / 1048576).toFixed(2) + " MiB";

// Makes the largest plots the run can make first, at the highest ratio: the column's widest, and
// the window zoomed to fill the largest screen. The engine's memory grows to hold them, and never
// shrinks, so the document's warm-up figure holds them already. The screen the run had is given
// back afterwards, so the actions that follow meet the page as they would have.
async function MakeLargestPlots() {
  const had = { ...emulation };
  for (const screen of [{ width: 700, height: 900, touch: true }, { width: 1920, height: 1080, touch: false }]) {
    await Emulate({ ...screen, ratio: kRatios[kRatios.length - 1] });
    const largest = await CheckAgainstTheEngine();
    Say(`a largest plot: ${largest.layout} layout, ${largest.css.join("x")} at ratio ${largest.ratio}, zoom ${largest.zoom}, ` +
        `${largest.width}x${largest.height} pixels, WebAssembly ${MiB((await Memory()).wasm)}`);
  }
  await Emulate(had);
  await CheckAgainstTheEngine();
}

const kMeasures = Object.keys(kBounds);
const Figures = (memory) =>
  `heap ${MiB(memory.heap)}, WebAssembly ${MiB(memory.wasm)}, ${memory.nodes} nodes, ${memory.listeners} listeners`;

// One document's memory: what it held once readied, at the end of its warm-up, and the most after.
function Document(nFirstAction, atStart) {
  return { nFirstAction, atStart, afterWarmUp: null, most: Object.fromEntries(kMeasures.map((szKey) => [szKey, 0])), last: atStart };
}

async function Main() {
  Say(`page soak: seed ${nSeed}, ${nActions} actions, checked every ${kCheckpoint}, warm-up ${kWarmUp} in each document`);
  const chromium = await LaunchChromium();
  const server = await ServePage();
  const timeStart = Date.now();
  await OpenPage(chromium.browser, server.szOrigin);
  await CheckAgainstTheEngine();
  await MakeLargestPlots();
  const atStart = await Memory();
  Say(`start: ${Figures(atStart)}`);
  const documents = [Document(0, atStart)];
  let nChecks = 4;
  for (nActionIndex = 0; nActionIndex < nActions; ++nActionIndex) {
    if (bNewDocument) {
      bNewDocument = false;
      await MakeLargestPlots();
      nChecks += 3;
      const atRestart = await Memory();
      Say(`document ${documents.length + 1} from action ${nActionIndex}: ${Figures(atRestart)}`);
      documents.push(Document(nActionIndex, atRestart));
    }
    // Every kind once first, whatever the draws give later.
    const kind = nActionIndex < kKinds.length ? kKinds[nActionIndex] : PickKind();
    counts[kind[0]] = (counts[kind[0]] || 0) + 1;
    const timeAction = performance.now();
    try {
      await kind[2]();
    } catch (error) {
      Fail(`${kind[0]} threw: ${error.stack || error}`);
    }
    spent[kind[0]] = (spent[kind[0]] || 0) + performance.now() - timeAction;
    if (faults.length > 0)
      Fail(faults.join("; "));
    if (kMayOpen.has(kind[0])) {
      const situation = await Situation();
      if (situation.closed || situation.about)
        await Settle();
    }
    if ((nActionIndex + 1) % kCheckpoint !== 0)
      continue;
    const shown = await CheckAgainstTheEngine();
    ++nChecks;
    // A document just started is read at its first action's check, before the next ends it.
    const memory = await Memory();
    const current = documents[documents.length - 1];
    if (!bNewDocument) {
      const nLived = nActionIndex + 1 - current.nFirstAction;
      current.last = memory;
      if (nLived >= kWarmUp && !current.afterWarmUp)
        current.afterWarmUp = memory;
      else if (current.afterWarmUp) {
        for (const szKey of kMeasures)
          current.most[szKey] = Math.max(current.most[szKey], memory[szKey]);
      }
    }
    Say(`${String(nActionIndex + 1).padStart(7)} actions, ${String(Math.round((Date.now() - timeStart) / 1000)).padStart(5)} s: ` +
        `${Figures(memory)}; ` +
        `${shown.layout} layout, plot ${shown.css.join("x")} at ratio ${shown.ratio}, zoom ${shown.zoom}, ${nRestarts} restarts`);
    if (Date.now() - timeStart > nMinutes * 60000) {
      ++nActionIndex;
      break;
    }
  }
  const nMade = nActionIndex;
  const nSeconds = (Date.now() - timeStart) / 1000;
  Say(`${nMade} actions${nMade < nActions ? ` of ${nActions} (out of time)` : ""} in ${nSeconds.toFixed(0)} s; ${nChecks} checks of the plot, readouts and cursor against the native engine passed; ${nRestarts} starts again`);
  const grown = [];
  documents.forEach((document, nIndex) => {
    const nEnd = documents[nIndex + 1]?.nFirstAction ?? nMade;
    Say(`document ${nIndex + 1}, actions ${document.nFirstAction} to ${nEnd}:`);
    Say(`  readied: ${Figures(document.atStart)}`);
    if (!document.afterWarmUp) {
      Say(`  ended before its warm-up did (its memory was read, not compared); last: ${Figures(document.last)}`);
      return;
    }
    Say(`  after its warm-up: ${Figures(document.afterWarmUp)}`);
    Say(`  most after it: ${Figures(document.most)}`);
    Say(`  last: ${Figures(document.last)}`);
    for (const szKey of kMeasures) {
      if (document.most[szKey] > document.afterWarmUp[szKey] + kBounds[szKey])
        grown.push(`document ${nIndex + 1}: ${szKey} ${document.afterWarmUp[szKey]} to ${document.most[szKey]}`);
    }
  });
  for (const [szKind] of kKinds)
    Say(`${String(counts[szKind] || 0).padStart(7)} ${szKind}, ${((spent[szKind] || 0) / Math.max(1, counts[szKind] || 0)).toFixed(1)} ms each`);
  await page.close();
  await server.close();
  await chromium.close();
  if (!documents.some((document) => document.afterWarmUp))
    Say("no document outlived its warm-up: memory was read, not compared");
  if (grown.length > 0)
    Fail(`memory grew after the warm-up: ${grown.join(", ")}`);
  Say("page soak passed");
}

await Main();

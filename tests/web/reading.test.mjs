// Reading the plot in the page, as in the desktop window: the cursor under the mouse and a finger,
// its label's values against the native model's for the same state and column, its line and label
// in exact pixels of its canvas at device scales 1, 2 and a fractional one and after a change of
// scale; the window menu by mouse, keyboard and touch; Copy Plot's picture and table on the
// clipboard against the native composite and table.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { LaunchChromium, LaunchFirefox, PageUrl, ServePage } from "./browser.mjs";
import { FirstDifference, kModel, Reference, StartState } from "./reference.mjs";

const kDesktop = { width: 800, height: 600 };
const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true };

async function OpenPage(browser, { viewport = kDesktop, nRatio = 1, url = PageUrl(), beforeLoad = null } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: nRatio });
  if (beforeLoad)
    await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
  return page;
}

// The cursor's canvas: its pixels, the text its label shows (its fallback content), where it lies
// in the viewport, and the plot's size in CSS pixels that the layers were made for.
async function Overlay(page) {
  const shown = await page.evaluate(() => {
    const overlay = document.getElementById("plot-cursor");
    const plot = document.getElementById("plot");
    const rc = overlay.getBoundingClientRect();
    const rcPlot = plot.getBoundingClientRect();
    const bytes = overlay.getContext("2d").getImageData(0, 0, overlay.width, overlay.height).data;
    let szBinary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      szBinary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return {
      width: overlay.width, height: overlay.height, plotWidth: plot.width, plotHeight: plot.height,
      rect: [rc.left, rc.top, rc.width, rc.height], plotRect: [rcPlot.left, rcPlot.top, rcPlot.width, rcPlot.height],
      css: [parseFloat(plot.style.width), parseFloat(plot.style.height)],
      text: overlay.textContent, ratio: devicePixelRatio, pixels: btoa(szBinary),
    };
  });
  return { ...shown, pixels: Buffer.from(shown.pixels, "base64") };
}

// The viewport point at the middle of a layer column, a little below the plot's top.
function PointAt(overlay, nColumn) {
  return { x: overlay.rect[0] + (nColumn + 0.5) / overlay.ratio, y: overlay.rect[1] + overlay.rect[3] / 2 };
}

function Pixel(overlay, x, y) {
  const i = 4 * (y * overlay.width + x);
  return [...overlay.pixels.subarray(i, i + 4)];
}

const Opaque = (rgb) => [...rgb, 255];

// Checks the cursor drawn at nColumn for the state at the overlay's ratio against the native model:
// the label's text line for line; the line the pen scale wide in the model's colour down the whole
// plot; the label's box at the model's gap from the plot's top and from the line (right of it
// where it fits, else left), framed in the line's colour, opaque; each line of text in its own
// colour (light grey for the angle, each trace's for the mode) blended only with the label's black;
// nothing else drawn.
function ExpectCursor(overlay, state, nColumn, szStep) {
  const reference = Reference(state, overlay.css[0], overlay.css[1], overlay.ratio, nColumn);
  assert.deepEqual([overlay.width, overlay.height], [reference.width, reference.height], `${szStep}: overlay's size`);
  assert.deepEqual([overlay.plotWidth, overlay.plotHeight], [reference.width, reference.height], `${szStep}: plot's size`);
  assert.deepEqual(overlay.rect, overlay.plotRect, `${szStep}: the overlay covers the plot`);
  assert.equal(overlay.text, reference.reading.map(([szName, szReading]) => szName + "\t" + szReading).join("\n"),
               `${szStep}: the label's text`);

  const nPen = reference.penScale;
  // The line's pixels that lie on the plot: at the last column, a wide pen runs off its edge.
  const nLineEnd = Math.min(nColumn + nPen, overlay.width);
  const nGap = Math.round(kModel.cursor.gap * overlay.ratio);
  const nPadding = Math.round(kModel.cursor.padding * overlay.ratio);
  for (let y = 0; y < overlay.height; ++y) {
    for (let x = nColumn; x < nLineEnd; ++x)
      assert.deepEqual(Pixel(overlay, x, y), Opaque(kModel.cursor.line), `${szStep}: line at (${x}, ${y})`);
  }
  // The label: the box of every pixel drawn off the line.
  let [xMin, yMin, xMax, yMax] = [Infinity, Infinity, -1, -1];
  for (let y = 0; y < overlay.height; ++y) {
    for (let x = 0; x < overlay.width; ++x) {
      if ((x >= nColumn && x < nLineEnd) || Pixel(overlay, x, y)[3] === 0)
        continue;
      [xMin, yMin, xMax, yMax] = [Math.min(xMin, x), Math.min(yMin, y), Math.max(xMax, x), Math.max(yMax, y)];
    }
  }
  const nWidth = xMax + 1 - xMin;
  const nHeight = yMax + 1 - yMin;
  assert.equal(yMin, nGap, `${szStep}: the label's top`);
  const bRight = nColumn + nPen + nGap + nWidth <= overlay.width;
  if (bRight)
    assert.equal(xMin, nColumn + nPen + nGap, `${szStep}: the label right of the line`);
  else
    assert.equal(xMax + 1, nColumn - nGap, `${szStep}: the label left of the line`);
  for (let y = yMin; y <= yMax; ++y) {
    for (let x = xMin; x <= xMax; ++x) {
      const bBorder = x < xMin + nPen || x > xMax - nPen || y < yMin + nPen || y > yMax - nPen;
      const pixel = Pixel(overlay, x, y);
      if (bBorder)
        assert.deepEqual(pixel, Opaque(kModel.cursor.line), `${szStep}: the label's border at (${x}, ${y})`);
      else
        assert.equal(pixel[3], 255, `${szStep}: the label opaque at (${x}, ${y})`);
    }
  }
  // Each line of text in a band of its own, its pixels its colour over the black.
  const nLines = reference.reading.length;
  const nLineHeight = (nHeight - 2 * nPadding) / nLines;
  assert.ok(Number.isInteger(nLineHeight), `${szStep}: the label holds ${nLines} whole lines`);
  reference.reading.forEach(([szName, , colour], nLine) => {
    const expected = colour ?? kModel.cursor.text;
    const nTop = yMin + nPadding + nLine * nLineHeight;
    const nMain = expected.indexOf(Math.max(...expected));
    let dBrightest = 0;
    for (let y = Math.max(nTop, yMin + nPen); y < Math.min(nTop + nLineHeight, yMax + 1 - nPen); ++y) {
      for (let x = xMin + nPen; x <= xMax - nPen; ++x) {
        const pixel = Pixel(overlay, x, y);
        const dShare = pixel[nMain] / expected[nMain];
        dBrightest = Math.max(dBrightest, dShare);
        // Text blended with black by its coverage: each channel the same share of the colour's,
        // to the rounding of a byte.
        for (let c = 0; c < 3; ++c) {
          assert.ok(Math.abs(pixel[c] - dShare * expected[c]) <= 1,
                    `${szStep}: ${szName}'s line at (${x}, ${y}) is ${pixel} where ${expected} is shown`);
        }
      }
    }
    assert.ok(dBrightest > 0.75, `${szStep}: ${szName}'s line is drawn (brightest ${dBrightest})`);
  });
  // Nothing besides the line and the label.
  let nDrawn = 0;
  for (let i = 3; i < overlay.pixels.length; i += 4)
    nDrawn += overlay.pixels[i] === 0 ? 0 : 1;
  assert.equal(nDrawn, overlay.height * (nLineEnd - nColumn) + nWidth * nHeight, `${szStep}: only the line and the label are drawn`);
  return { bRight, reference };
}

function ExpectNoCursor(overlay, szStep) {
  assert.equal(overlay.text, "", `${szStep}: no label`);
  assert.ok(overlay.pixels.every((byte) => byte === 0), `${szStep}: nothing drawn over the plot`);
}

// The cursor under the mouse at a device scale: at a column near the left (the label right of the
// line), near the right and at the last column (left of it), in the other source mode and with a
// trace hidden, and with a slider moved under it.
async function FollowTheMouse(browser, nRatio) {
  const page = await OpenPage(browser, { nRatio });
  const state = StartState();
  let overlay = await Overlay(page);
  ExpectNoCursor(overlay, "before the mouse comes");
  // The mouse at whole CSS pixels from the plot's left edge, where every browser puts it.
  const nCssWidth = overlay.css[0];
  const sides = [];
  const changes = [
    [3, () => {}],
    [nCssWidth - 2, () => {}],
    [nCssWidth - 1, () => {}],
    [Math.floor(nCssWidth / 3), async () => {
      await page.click(`#c${kModel.source.constantIId}`);
      state.mode = "I";
    }],
    [Math.floor(nCssWidth / 2), async () => {
      await page.click(`#c${kModel.traces[1].showId}`);
      state.shown[1] = !state.shown[1];
    }],
  ];
  for (const [nOffset, change] of changes) {
    await change();
    await page.mouse.move(overlay.rect[0] + nOffset, overlay.rect[1] + overlay.rect[3] / 2);
    overlay = await Overlay(page);
    const nColumn = Math.floor(nOffset * nRatio);
    sides.push(ExpectCursor(overlay, state, nColumn, `ratio ${nRatio}, column ${nColumn}`).bRight);
  }
  assert.deepEqual(sides.slice(0, 3), [true, false, false], "the label goes left of the line where it does not fit");

  // A slider moved under the cursor: the reading follows the circuit.
  const nColumn = Math.floor(Math.floor(nCssWidth / 2) * nRatio);
  await page.focus(`#c${kModel.sliders[0].id}`);
  await page.keyboard.press("End");
  state.positions[0] = kModel.sliders[0].max;
  overlay = await Overlay(page);
  ExpectCursor(overlay, state, nColumn, `ratio ${nRatio}, R at its end`);

  await page.mouse.move(overlay.rect[0] + overlay.rect[2] / 2, overlay.rect[1] - 20);
  ExpectNoCursor(await Overlay(page), `ratio ${nRatio}, mouse gone`);
  await page.close();
}

let chromium;
before(async () => {
  chromium = await LaunchChromium();
});
after(async () => {
  await chromium.close();
});

describe("the cursor", () => {
  for (const nRatio of [1, 1.25, 2]) {
    test(`follows the mouse at device scale ${nRatio}, with the desktop's values, colours and place`,
         () => FollowTheMouse(chromium.browser, nRatio));
  }

  test("stays under the mouse, drawn for the new scale, when the device scale changes", async () => {
    const page = await OpenPage(chromium.browser, { nRatio: 1 });
    const state = StartState();
    let overlay = await Overlay(page);
    const point = PointAt(overlay, 100);
    await page.mouse.move(point.x, point.y);
    ExpectCursor(await Overlay(page), state, 100, "at scale 1");
    for (const nRatio of [2, 1.5, 1]) {
      await page.setViewport({ ...kDesktop, deviceScaleFactor: nRatio });
      // An emulated change of scale raises no event the page hears at once; the next input does.
      await page.mouse.move(point.x, point.y + 1);
      overlay = await Overlay(page);
      assert.equal(overlay.ratio, nRatio);
      ExpectCursor(overlay, state, Math.floor((point.x - overlay.rect[0]) * nRatio), `moved to scale ${nRatio}`);
    }
    await page.close();
  });

  test("follows a finger on a phone: a touch, a drag, the reading kept when lifted, gone at the next touch elsewhere", async () => {
    const page = await OpenPage(chromium.browser, { viewport: kPhone, nRatio: 3 });
    const state = StartState();
    let overlay = await Overlay(page);
    const ColumnOf = (x) => Math.floor((x - overlay.rect[0]) * overlay.ratio);
    // Touches land on whole CSS pixels.
    const y = Math.round(overlay.rect[1] + overlay.rect[3] / 2);
    const xStart = Math.round(overlay.rect[0] + overlay.rect[2] / 4);
    // A finger held still opens the menu (below), so each touch here moves or lifts at once.
    await page.touchscreen.tap(xStart, y);
    ExpectCursor(await Overlay(page), state, ColumnOf(xStart), "tapped");
    const xEnd = Math.round(overlay.rect[0] + overlay.rect[2] * 0.8);
    await page.touchscreen.touchStart(xStart, y);
    await page.touchscreen.touchMove(xEnd, y);
    ExpectCursor(await Overlay(page), state, ColumnOf(xEnd), "dragged");
    await page.touchscreen.touchEnd();
    ExpectCursor(await Overlay(page), state, ColumnOf(xEnd), "lifted");
    // Dragged past the plot's right edge, the finger reads the last column.
    await page.touchscreen.touchStart(xStart, y);
    await page.touchscreen.touchMove(kPhone.width - 1, y);
    await page.touchscreen.touchEnd();
    ExpectCursor(await Overlay(page), state, overlay.width - 1, "dragged past the edge");

    const caption = await (await page.$("#caption")).boundingBox();
    await page.touchscreen.tap(caption.x + 5, caption.y + 5);
    ExpectNoCursor(await Overlay(page), "a touch elsewhere");
    await page.close();
  });
});

// The entries' texts as shown: the model's, without the "&" that marks their keys.
const kEntries = [kModel.menu.copyPlot, kModel.menu.copyLink, kModel.menu.close, kModel.menu.about]
  .map((sz) => sz.replace("&", ""));

async function Menu(page) {
  return page.evaluate(() => {
    const menu = document.getElementById("window-menu");
    const rc = menu.getBoundingClientRect();
    return {
      open: !menu.hidden,
      entries: [...menu.querySelectorAll("[role=menuitem]")].map((item) => item.textContent),
      focus: document.activeElement.textContent,
      focusId: document.activeElement.id,
      at: [rc.left, rc.top],
      size: [rc.width, rc.height],
    };
  });
}

describe("the window menu", () => {
  test("opens on a right click where the mouse is, moves with the arrows and gives the focus back on Escape", async () => {
    const page = await OpenPage(chromium.browser);
    const plot = await (await page.$("#plot")).boundingBox();
    await page.mouse.click(plot.x + 40, plot.y + 30, { button: "right" });
    let menu = await Menu(page);
    assert.deepEqual(menu.entries, kEntries);
    assert.ok(menu.open);
    assert.deepEqual(menu.at, [plot.x + 40, plot.y + 30], "at the mouse");
    assert.equal(menu.focus, kEntries[0]);
    const nLast = kEntries.length - 1;
    for (const [szKey, nEntry] of [["ArrowDown", 1], ["ArrowDown", 2], ["ArrowDown", 3], ["ArrowDown", 0], ["ArrowUp", nLast],
                                   ["Home", 0], ["End", nLast]]) {
      await page.keyboard.press(szKey);
      assert.equal((await Menu(page)).focus, kEntries[nEntry], `${szKey} moves to ${kEntries[nEntry]}`);
    }
    await page.keyboard.press("Escape");
    menu = await Menu(page);
    assert.ok(!menu.open, "Escape closes the menu");
    assert.equal(menu.focusId, `c${kModel.sliders[0].id}`, "the focus is back where it was");
    assert.ok(await page.evaluate(() => !document.getElementById("main").hidden), "Escape in the menu ends nothing else");
    await page.close();
  });

  // On a projector the window is zoomed to fill the screen, and its menu with it: as large as the
  // window's zoom makes it, at the mouse, and kept inside the viewport near its corner.
  test("is zoomed with the window, at the mouse and inside the viewport", async () => {
    const kProjector = { width: 1920, height: 1080 };
    const sizes = [];
    for (const viewport of [kDesktop, kProjector]) {
      const page = await OpenPage(chromium.browser, { viewport });
      const dZoom = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById("main")).zoom) || 1);
      const plot = await (await page.$("#plot")).boundingBox();
      await page.mouse.click(plot.x + 40, plot.y + 30, { button: "right" });
      const menu = await Menu(page);
      assert.ok(menu.open);
      assert.ok(Math.abs(menu.at[0] - (plot.x + 40)) < 0.5 && Math.abs(menu.at[1] - (plot.y + 30)) < 0.5,
                `at the mouse at zoom ${dZoom}: ${menu.at}`);
      sizes.push({ dZoom, size: menu.size });
      await page.keyboard.press("Escape");
      const window = await (await page.$("#main")).boundingBox();
      await page.mouse.click(window.x + window.width - 2, window.y + window.height - 2, { button: "right" });
      const corner = await Menu(page);
      assert.ok(corner.open);
      assert.ok(corner.at[0] + corner.size[0] <= viewport.width + 0.5 && corner.at[1] + corner.size[1] <= viewport.height + 0.5,
                `inside the viewport at zoom ${dZoom}: at ${corner.at}, ${corner.size}`);
      await page.close();
    }
    assert.equal(sizes[0].dZoom, 1);
    assert.equal(sizes[1].dZoom, 2.5);
    for (const n of [0, 1])
      assert.ok(Math.abs(sizes[1].size[n] - 2.5 * sizes[0].size[n]) <= 1, `2.5 times as large: ${JSON.stringify(sizes)}`);
  });

  test("opens on Shift+F10 and the Menu key under the focused control; its entries do what the window's do", async () => {
    const page = await OpenPage(chromium.browser);
    const checkId = `c${kModel.traces[2].showId}`;
    await page.focus(`#${checkId}`);
    for (const szKeys of [["Shift", "F10"], ["ContextMenu"]]) {
      for (const szKey of szKeys)
        await page.keyboard.down(szKey);
      for (const szKey of [...szKeys].reverse())
        await page.keyboard.up(szKey);
      const menu = await Menu(page);
      assert.ok(menu.open, `${szKeys.join("+")} opens the menu`);
      const box = await (await page.$(`#${checkId}`)).boundingBox();
      assert.deepEqual(menu.at, [box.x, box.y + box.height], "under the focused control");
      await page.keyboard.press("Tab");
      assert.ok(!(await Menu(page)).open, "Tab closes it");
      assert.equal(await page.evaluate(() => document.activeElement.id), checkId);
    }
    // About Sinora...: End, Enter; the About box gives the focus back to the control.
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.keyboard.press("End");
    await page.keyboard.press("Enter");
    assert.ok(await page.evaluate(() => document.getElementById("about").open), "About opens the About box");
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate(() => document.activeElement.id), checkId);
    // Close, by its underlined key: the program ends as by the Close button.
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.keyboard.press(kModel.menu.close.charAt(kModel.menu.close.indexOf("&") + 1).toLowerCase());
    assert.deepEqual(await page.evaluate(() => [document.getElementById("main").hidden,
                                                document.getElementById("closed").hidden, document.activeElement.id]),
                     [true, false, "restart"]);
    await page.close();
  });

  test("opens on a long press on the plot", async () => {
    const page = await OpenPage(chromium.browser, { viewport: kPhone, nRatio: 3 });
    const plot = await (await page.$("#plot")).boundingBox();
    await page.touchscreen.touchStart(plot.x + 50, plot.y + 40);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.ok((await Menu(page)).open, "a long press opens the menu");
    await page.touchscreen.touchEnd();
    const menu = await Menu(page);
    assert.ok(menu.open, "the menu stays open when the finger lifts");
    assert.equal(menu.focus, kEntries[0], "its first entry keeps the focus");
    await page.close();
  });
});

// The clipboard as the page left it: the picture decoded in the page, and the text.
async function Clipboard(page) {
  const held = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const picture = await createImageBitmap(await item.getType("image/png"));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const bytes = context.getImageData(0, 0, picture.width, picture.height).data;
    let szBinary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      szBinary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { types: item.types, width: picture.width, height: picture.height, pixels: btoa(szBinary),
             text: await (await item.getType("text/plain")).text() };
  });
  return { ...held, pixels: Buffer.from(held.pixels, "base64") };
}

// The table as the native model writes it: the same headers, rows and columns, each number the
// same to the last bits that the browser's sine and the C library's may differ in.
function ExpectTable(szHeld, szExpected) {
  const Cells = (sz) => sz.split("\n").map((szRow) => szRow.split("\t"));
  const [held, expected] = [Cells(szHeld), Cells(szExpected)];
  assert.deepEqual(held[0], expected[0], "the table's headers");
  assert.deepEqual(held.map((row) => row.length), expected.map((row) => row.length), "the table's shape");
  for (let nRow = 1; nRow < expected.length; ++nRow) {
    expected[nRow].forEach((szCell, nCell) => {
      const [d, dExpected] = [Number(held[nRow][nCell]), Number(szCell)];
      assert.ok(Math.abs(d - dExpected) <= 1e-12 * Math.max(1, Math.abs(dExpected)),
                `the table's row ${nRow}, column ${nCell}: ${held[nRow][nCell]} where ${szCell} is expected`);
    });
  }
}

async function GrantClipboard(page, szOrigin) {
  const session = await page.browser().target().createCDPSession();
  await session.send("Browser.grantPermissions", { origin: szOrigin, permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
}

describe("Copy Plot", () => {
  let server;
  before(async () => {
    server = await ServePage();
  });
  after(() => server.close());

  // Ctrl+C and the menu's entry, served and from disk, at scale 1 and 2, in another state; Ctrl+C
  // with the focus on a slider and after a click on the page around the window.
  for (const [szHow, szWhere, nRatio] of [["Ctrl+C", "served", 1], ["the menu", "served", 2], ["Ctrl+C", "from disk", 2],
                                          ["the menu", "from disk", 1], ["Ctrl+C on the page around the window", "served", 1]]) {
    test(`by ${szHow}, ${szWhere}, at scale ${nRatio}: the composite as a PNG and the model's table`, async () => {
      const url = szWhere === "served" ? `${server.szOrigin}/` : PageUrl();
      const page = await OpenPage(chromium.browser, { url, nRatio });
      await GrantClipboard(page, szWhere === "served" ? server.szOrigin : "file://");
      // Whatever an earlier test left there goes first.
      await page.evaluate(() => navigator.clipboard.writeText(""));
      const state = StartState();
      await page.click(`#c${kModel.source.constantIId}`);
      state.mode = "I";
      await page.click(`#c${kModel.traces[3].showId}`);
      state.shown[3] = false;
      // The cursor shows, and stays out of the picture.
      const plot = await (await page.$("#plot")).boundingBox();
      await page.mouse.move(plot.x + 60, plot.y + 40);
      if (szHow.startsWith("Ctrl+C")) {
        if (szHow === "Ctrl+C") {
          await page.focus(`#c${kModel.sliders[1].id}`);
        } else {
          // The page's margin, left of the window.
          const window = await (await page.$("#main")).boundingBox();
          await page.mouse.click(window.x / 2, window.y + window.height / 2);
          assert.equal(await page.evaluate(() => document.activeElement === document.body), true, "the focus left the window");
        }
        await page.keyboard.down("Control");
        await page.keyboard.press("c");
        await page.keyboard.up("Control");
      } else {
        await page.mouse.click(plot.x + 60, plot.y + 40, { button: "right" });
        await page.keyboard.press("Enter");
      }
      await page.waitForFunction(async () => (await navigator.clipboard.read())[0]?.types.includes("image/png"),
                                 { timeout: 5000 });
      const held = await Clipboard(page);
      const reference = Reference(state, kModel.plot.width, kModel.plot.height, nRatio, 0);
      assert.deepEqual(held.types.slice().sort(), ["image/png", "text/plain"]);
      assert.deepEqual([held.width, held.height], [reference.width, reference.height], "the picture at device resolution");
      assert.ok(held.pixels.equals(reference.pixels),
                `the picture differs from the native composite, ${FirstDifference(held.pixels, reference.pixels, reference.width)}`);
      ExpectTable(held.text, reference.table);
      assert.ok(await page.evaluate(() => document.getElementById("message").hidden), "no message");
      await page.close();
    });
  }

  test("leaves the clipboard to a selected readout's text on Ctrl+C", async () => {
    const page = await OpenPage(chromium.browser, { url: `${server.szOrigin}/` });
    await GrantClipboard(page, server.szOrigin);
    const readoutId = `c${kModel.sliders[0].readoutId}`;
    await page.focus(`#${readoutId}`);
    await page.evaluate((szId) => document.getElementById(szId).select(), readoutId);
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    const text = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(text, await page.evaluate((szId) => document.getElementById(szId).value, readoutId));
    await page.close();
  });

  // A browser that refuses: the write rejected, and no clipboard at all.
  for (const [szCase, fault, pattern] of [
    ["refuses the picture", () => {
      Object.defineProperty(Clipboard.prototype, "write", { value: () => Promise.reject(new Error("write denied")) });
    }, /could not copy the plot's picture \(write denied\); it copied the plot's table as text only/],
    ["offers no clipboard", () => {
      Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined });
    }, /could not copy the plot's picture .* nor its table/],
  ]) {
    test(`says so in the page when the browser ${szCase}`, async () => {
      const page = await OpenPage(chromium.browser, { url: `${server.szOrigin}/`, beforeLoad: fault });
      await GrantClipboard(page, server.szOrigin);
      await page.keyboard.down("Control");
      await page.keyboard.press("c");
      await page.keyboard.up("Control");
      await page.waitForSelector("#message:not([hidden])", { timeout: 5000 });
      const shown = await page.evaluate(() => ({
        message: document.getElementById("message").textContent,
        main: document.getElementById("main").hidden,
      }));
      assert.match(shown.message, pattern);
      assert.equal(shown.main, false, "the window stays");
      await page.close();
    });
  }
});

describe("the cursor in Firefox ESR", () => {
  let firefox;
  before(async () => {
    firefox = await LaunchFirefox();
  });
  after(async () => {
    await firefox.close();
  });
  for (const nRatio of [1, 1.5]) {
    test(`follows the mouse at device scale ${nRatio}, with the desktop's values, colours and place`,
         () => FollowTheMouse(firefox.browser, nRatio));
  }
});

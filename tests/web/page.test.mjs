// The page in a real browser: used through real input events, and after each step its canvas
// compared pixel for pixel, and its readouts text for text, with what the native engine gives for
// the same state (composite_reference, built from the same library).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { LaunchChromium, PageUrl, ServePage } from "./browser.mjs";
import { Expect, NoteFirstFrame, Shown } from "./expect.mjs";
import { CanvasPixels, FirstDifference, kModel, Reference, StartState } from "./reference.mjs";

const kTraces = kModel.traces.map((trace) => trace.name);
const [kScaleX1, kScaleX10] = kModel.scales.map((scale) => scale.fullScale);
const kPageStep = kModel.sliders[0].pageStep;
const { start: kStart, min: kMin, max: kMax, lineStep: kLineStep } = kModel.sliders[0];

async function OpenPage(browser, { nRatio = 1, url = PageUrl(), beforeLoad = null, beforeLoadArg = null } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: nRatio });
  if (beforeLoad)
    await page.evaluateOnNewDocument(beforeLoad, beforeLoadArg);
  await page.goto(url);
  return page;
}

async function WaitUntilReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
}

// A key, or "Shift+" and a key, pressed nTimes on whatever has the focus.
async function Press(page, szKey, nTimes = 1) {
  const bShift = szKey.startsWith("Shift+");
  if (bShift)
    await page.keyboard.down("Shift");
  for (let i = 0; i < nTimes; ++i)
    await page.keyboard.press(bShift ? szKey.slice(6) : szKey);
  if (bShift)
    await page.keyboard.up("Shift");
}

async function FocusedId(page) {
  return page.evaluate(() => document.activeElement.id);
}

async function TabTo(page, szId) {
  for (let i = 0; i < 20 && (await FocusedId(page)) !== szId; ++i)
    await Press(page, "Tab");
  assert.equal(await FocusedId(page), szId, `Tab reaches ${szId}`);
}

async function AboutOpen(page) {
  return page.evaluate(() => document.getElementById("about").open);
}

let chromium;
before(async () => {
  chromium = await LaunchChromium();
});
after(async () => {
  await chromium.close();
});

describe("the page opened from disk", () => {
  test("starts as the desktop window does, and tabs through its controls in the desktop's order", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    const shown = await Expect(page, StartState(), 1, "start");
    assert.equal(shown.focus, "c1000", "the R slider has the focus");
    assert.equal(await page.title(), "Sinora - Tervane");

    // The checked radio button of each group holds the group's tab stop.
    const tabStops = ["c1001", "c1002", "c1003", "c1004", "c1005", "c1006", "c1007", "c1008", "c1009", "c1010",
                      "c1011", "c1012", "c1013", "c1024", "c2", "c1022"];
    for (const szId of tabStops) {
      await Press(page, "Tab");
      assert.equal(await FocusedId(page), szId);
    }
    for (const szId of [...tabStops].reverse().slice(1).concat(["c1000"])) {
      await Press(page, "Shift+Tab");
      assert.equal(await FocusedId(page), szId);
    }
    // The focus is always drawn.
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(outline, "none");
    await page.close();
  });

  test("places the window's parts where the desktop's dialog units put them", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    const rects = await page.evaluate(() => {
      const client = document.querySelector("#main .client").getBoundingClientRect();
      const rect = (element) => {
        const r = element.getBoundingClientRect();
        return [r.left - client.left, r.top - client.top, r.width, r.height];
      };
      const swatches = [1017, 1018, 1019, 1020, 1021].map((nId) => document.getElementById("c" + nId));
      const boxes = [1003, 1004, 1005, 1006, 1007].map((nId) => document.getElementById("c" + nId));
      return {
        client: [client.width, client.height],
        plot: rect(document.getElementById("plot")),
        frame: rect(document.getElementById("c1016")),
        schematic: rect(document.querySelector(".schematic")),
        logo: rect(document.querySelector(".logo")),
        swatches: swatches.map(rect),
        boxesInSwatches: boxes.every((box, i) => {
          const [bx, by, bw, bh] = rect(box);
          const [sx, sy, sw, sh] = rect(swatches[i]);
          return bx >= sx && by >= sy && bx + bw <= sx + sw && by + bh <= sy + sh;
        }),
        about: (() => {
          const dialog = document.getElementById("about");
          dialog.showModal();
          const r = dialog.querySelector(".client").getBoundingClientRect();
          dialog.close();
          return [r.width, r.height];
        })(),
      };
    });
    assert.deepEqual(rects.client, [629, 380]);
    assert.deepEqual(rects.frame, [110, 68, 377, 226]);
    const nInset = kModel.plot.inset;
    assert.deepEqual(rects.plot, [rects.frame[0] + nInset, rects.frame[1] + nInset, kModel.plot.width, kModel.plot.height]);
    assert.deepEqual(rects.schematic, [12, 78, 83, 130]);
    assert.deepEqual(rects.logo, [23, 340, 79, 32]);
    assert.deepEqual(rects.swatches.map(([, , nWidth, nHeight]) => [nWidth, nHeight]), Array(5).fill([26, 26]));
    assert.ok(rects.boxesInSwatches, "each check box lies inside its swatch");
    assert.deepEqual(rects.about, [381, 94]);
    await page.close();
  });

  test("follows the keyboard: slider keys, Space on check boxes, arrows in radio groups, the About box", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    const state = StartState();

    const sliderSteps = [
      ["ArrowRight", 0, kStart + kLineStep], ["ArrowLeft", 0, kStart], ["ArrowLeft", 0, kStart - kLineStep],
      ["PageUp", 0, kStart - kLineStep + kPageStep], ["PageDown", 0, kStart - kLineStep], ["End", 0, kMax],
      ["Home", 0, kMin], ["PageDown", 0, kMin], ["PageUp", 0, kMin + kPageStep],
    ];
    for (const [szKey, nSlider, nPosition] of sliderSteps) {
      await Press(page, szKey);
      state.positions[nSlider] = nPosition;
      await Expect(page, state, 1, `R slider, ${szKey}`);
    }
    await TabTo(page, "c1001");
    await Press(page, "End");
    state.positions[1] = kMax;
    await Expect(page, state, 1, "L slider, End");
    await TabTo(page, "c1002");
    // L and C at positions adding up to the whole range: the reactances cancel to a rounding rest.
    await Press(page, "Home");
    state.positions[2] = kMin;
    await Expect(page, state, 1, "C slider, Home");
    await Press(page, "ArrowUp", 3);
    state.positions[2] = kMin + 3 * kLineStep;
    await Expect(page, state, 1, "C slider, ArrowUp three times");

    for (const [szId, nTrace] of [["c1003", 0], ["c1005", 2], ["c1007", 4]]) {
      await TabTo(page, szId);
      await Press(page, " ");
      state.shown[nTrace] = false;
      await Expect(page, state, 1, `Space on ${kTraces[nTrace]}`);
    }
    await Press(page, "Shift+Tab", 2);
    await Press(page, " ");
    state.shown[2] = true;
    await Expect(page, state, 1, "Space on V(R) again");

    await TabTo(page, "c1013");
    await Press(page, "ArrowDown");
    state.mode = "I";
    await Expect(page, state, 1, "ArrowDown to Constant I");
    assert.equal(await FocusedId(page), "c1014");
    await Press(page, "ArrowUp");
    state.mode = "V";
    await Expect(page, state, 1, "ArrowUp to Constant V");
    await Press(page, "ArrowDown");
    state.mode = "I";

    await TabTo(page, "c1022");
    await Press(page, "ArrowDown");
    state.fullScale = kScaleX10;
    await Expect(page, state, 1, "ArrowDown to x10");

    // The About box: opened by Enter and by Space, closed by Escape, Enter and its button.
    await TabTo(page, "c1024");
    for (const [szOpen, szClose] of [["Enter", "Escape"], [" ", "Enter"], ["Enter", " "]]) {
      await Press(page, szOpen);
      assert.ok(await AboutOpen(page), `${szOpen} opens the About box`);
      assert.equal(await FocusedId(page), "about-c1", "its OK button has the focus");
      await Press(page, szClose);
      assert.ok(!(await AboutOpen(page)), `${szClose} closes the About box`);
      assert.equal(await FocusedId(page), "c1024", "the focus is back on the About button");
    }
    await Expect(page, state, 1, "after the About box");
    await page.close();
  });

  test("follows the mouse: check boxes, radio buttons, a click on a slider, the About box", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    const state = StartState();

    const clicks = [
      ["#c1004", () => { state.shown[1] = false; }],
      ["#c1006", () => { state.shown[3] = false; }],
      ["#c1004", () => { state.shown[1] = true; }],
      ["#c1014", () => { state.mode = "I"; }],
      ["#c1014", () => {}],
      ["#c1023", () => { state.fullScale = kScaleX10; }],
      ["#c1013", () => { state.mode = "V"; }],
      ["#c1022", () => { state.fullScale = kScaleX1; }],
    ];
    for (const [szSelector, change] of clicks) {
      await page.click(szSelector);
      change();
      await Expect(page, state, 1, `click on ${szSelector}`);
    }

    // A click on the L slider's track, three quarters along it, moves its thumb there.
    const box = await (await page.$("#c1001")).boundingBox();
    await page.mouse.click(box.x + box.width * 0.75, box.y + box.height / 2);
    state.positions[1] = (await Shown(page)).positions[1];
    assert.ok(state.positions[1] > 140 && state.positions[1] < 160, `the click moved L to ${state.positions[1]}`);
    await Expect(page, state, 1, "click on the L slider");

    await page.click("#c1024");
    assert.ok(await AboutOpen(page));
    const centre = await page.evaluate(() => {
      const r = document.getElementById("about").getBoundingClientRect();
      return [Math.round(r.left + r.width / 2 - innerWidth / 2), Math.round(r.top + r.height / 2 - innerHeight / 2)];
    });
    assert.ok(Math.abs(centre[0]) <= 1 && Math.abs(centre[1]) <= 1, `the About box is centred, off by ${centre}`);
    const aboutText = await page.evaluate(() => document.getElementById("about").innerText);
    assert.match(aboutText, /About Sinora/);
    assert.match(aboutText, /Copyright/);
    await page.click("#about-c1");
    assert.ok(!(await AboutOpen(page)));
    await Expect(page, state, 1, "after the About box");
    await page.close();
  });

  test("holds one engine pixel per device pixel at devicePixelRatio 2, with pens twice as wide", async () => {
    const page = await OpenPage(chromium.browser, { nRatio: 2 });
    await WaitUntilReady(page);
    const state = StartState();
    const shown = await Expect(page, state, 2, "start at ratio 2");
    assert.deepEqual([shown.width, shown.height], [2 * kModel.plot.width, 2 * kModel.plot.height]);
    await Press(page, "PageDown");
    state.positions[0] -= kPageStep;
    await Expect(page, state, 2, "R slider, PageDown");
    await page.click("#c1014");
    state.mode = "I";
    await Expect(page, state, 2, "Constant I");
    // The legend's swatches, drawn again for the other source, hold one pixel per device pixel.
    const swatchIds = kModel.traces.filter((trace) => trace.followsSource).map((trace) => trace.swatchId);
    const bSharp = await page.waitForFunction((anIds) => anIds.every((nId) => {
      const image = document.getElementById("c" + nId);
      return image.complete && image.naturalWidth === Math.round(image.getBoundingClientRect().width * devicePixelRatio);
    }), { timeout: 5000 }, swatchIds).then(() => true, () => false);
    assert.ok(bSharp, "the legend's swatches at device resolution after the source changed");
    await page.close();
  });

  test("makes its layers again, in the same state, when the device pixel ratio changes", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    const state = StartState();
    await Press(page, "End");
    await page.click("#c1005");
    state.positions[0] = kMax;
    state.shown[2] = false;
    await Expect(page, state, 1, "at ratio 1");
    // An emulated change of ratio raises no event; the next input finds it.
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
    await page.focus("#c1000");
    await Press(page, "ArrowLeft");
    state.positions[0] = kMax - kLineStep;
    await Expect(page, state, 2, "moved to ratio 2, then ArrowLeft");
    await page.close();
  });

  test("gives screen readers named controls, sliders with their values, and one polite live region", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    // Three steps: the first two leave the shown value, and so Z, as they were.
    await Press(page, "ArrowRight", 3);
    const client = await page.createCDPSession();
    const { nodes } = await client.send("Accessibility.getFullAXTree");
    const property = (node, szName) => (node.properties || []).find((p) => p.name === szName)?.value.value;
    const named = (szRole) => nodes.filter((node) => node.role?.value === szRole).map((node) => node.name.value);

    // The protocol reports a slider's value, not its aria-valuetext, which the other tests check
    // in the page after every step: the value as its readout shows it, from the shown least to the
    // shown most, held as single-precision numbers.
    const state = StartState();
    state.positions[0] += 3;
    const reference = Reference(state, kModel.plot.width, kModel.plot.height, 1);
    const readoutAt = (nPosition) =>
      Math.fround(Number(Reference({ ...state, positions: state.positions.map(() => nPosition) }, 10, 10, 1).readouts[0]));
    const sliders = nodes.filter((node) => node.role?.value === "slider");
    assert.deepEqual(sliders.map((node) => [node.name.value, node.value.value, property(node, "valuemin"),
                                            property(node, "valuemax")]),
                     ["R (Ohms)", "L (uH)", "C (uF)"].map((szName, i) => [
                       szName, Math.fround(Number(reference.readouts[i])), readoutAt(kModel.sliders[i].min),
                       readoutAt(kModel.sliders[i].max)]));
    assert.deepEqual(named("checkbox"), kTraces);
    assert.deepEqual(named("textbox"), ["R: Ohms", "L: uH", "C: uF", "Z: Ohms", "Phase: Degrees"]);
    assert.deepEqual(named("radio"), ["Constant V", "Constant I", "x1", "x10"]);
    assert.deepEqual(named("group").filter((szName) => szName !== ""), ["Input", "Scale"]);
    assert.deepEqual(named("button"), ["About Sinora...", "Close"]);

    const regions = nodes.filter((node) => property(node, "live") === "polite" && node.role?.value !== "StaticText" &&
                                          node.role?.value !== "InlineTextBox");
    assert.equal(regions.length, 1, "one polite live region");
    const texts = nodes.filter((node) => regions[0].childIds?.includes(node.nodeId)).map((node) => node.name?.value);
    assert.deepEqual(texts, [reference.results]);
    await page.close();
  });

  test("describes the plot and announces each action's new result once, and nothing for a key that changes nothing",
       async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    // Every text the live region is given, and every setting of a slider's value text.
    await page.evaluate(() => {
      window.sinoraHeard = [];
      window.sinoraValueTexts = [];
      new MutationObserver((records) => {
        for (const record of records)
          for (const node of record.addedNodes)
            window.sinoraHeard.push(node.textContent);
      }).observe(document.getElementById("results"), { childList: true, subtree: true, characterData: true });
      new MutationObserver((records) => {
        for (const record of records)
          window.sinoraValueTexts.push(record.target.getAttribute("aria-valuetext"));
      }).observe(document.getElementById("main"), { attributes: true, attributeFilter: ["aria-valuetext"],
                                                    subtree: true });
    });
    const Take = () => page.evaluate(() => {
      const taken = { heard: window.sinoraHeard, valueTexts: window.sinoraValueTexts };
      window.sinoraHeard = [];
      window.sinoraValueTexts = [];
      return taken;
    });
    const plot = await page.evaluate(() => {
      const canvas = document.getElementById("plot");
      return [canvas.getAttribute("role"), canvas.getAttribute("aria-label")];
    });
    assert.deepEqual(plot, ["img", "Waveform plot"]);

    // Each step: the keys, the change of state, and what is heard after it: the slider's new value
    // text (or none), and the results ("results"), the plot's description ("plot") or nothing.
    const state = StartState();
    const steps = [
      // One step right from 1.0 shows 1.0 still, and Z with it; the third shows 1.1.
      ["R: ArrowRight", ["ArrowRight"], () => { state.positions[0] = 101; }, false, null],
      ["R: ArrowRight", ["ArrowRight"], () => { state.positions[0] = 102; }, false, null],
      ["R: ArrowRight", ["ArrowRight"], () => { state.positions[0] = 103; }, true, "results"],
      ["R: Home", ["Home"], () => { state.positions[0] = 0; }, true, "results"],
      ["R: ArrowLeft at the minimum", ["ArrowLeft"], () => {}, false, null],
      ["R: PageDown at the minimum", ["PageDown"], () => {}, false, null],
      ["R: End", ["End"], () => { state.positions[0] = 200; }, true, "results"],
      ["R: PageUp at the maximum", ["PageUp"], () => {}, false, null],
      ["V(L) off", ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", " "], () => { state.shown[3] = false; }, false, "plot"],
      ["V(L) on", [" "], () => { state.shown[3] = true; }, false, "plot"],
      ["Constant I", ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ArrowDown"], () => { state.mode = "I"; },
       false, "plot"],
      ["x10", ["Tab", "Tab", "Tab", "ArrowDown"], () => { state.fullScale = kScaleX10; }, false, "plot"],
      ["x1", ["ArrowUp"], () => { state.fullScale = kScaleX1; }, false, "plot"],
    ];
    await Take();
    for (const [szStep, keys, change, bValueText, szSaid] of steps) {
      for (const szKey of keys)
        await Press(page, szKey);
      change();
      const reference = Reference(state, kModel.plot.width, kModel.plot.height, 1);
      const taken = await Take();
      const nSlider = 0;
      assert.deepEqual(taken.valueTexts, bValueText ? [reference.valueTexts[nSlider]] : [],
                       `${szStep}: the slider's value text set`);
      assert.deepEqual(taken.heard, szSaid ? [reference[szSaid === "plot" ? "description" : "results"]] : [],
                       `${szStep}: announced`);
      await Expect(page, state, 1, szStep);
    }
    await page.close();
  });

  test("Close ends the program in the page and offers to start it again from the start", async () => {
    const page = await OpenPage(chromium.browser);
    await WaitUntilReady(page);
    await Press(page, "End");
    await page.click("#c2");
    const closed = await page.evaluate(() => ({
      main: document.getElementById("main").hidden,
      notice: !document.getElementById("closed").hidden,
      focus: document.activeElement.id,
    }));
    assert.deepEqual(closed, { main: true, notice: true, focus: "restart" });
    await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
    await WaitUntilReady(page);
    await Expect(page, StartState(), 1, "started again");
    await page.close();
  });

  test("ends the program on Escape anywhere in the window and on Enter where no button has the focus", async () => {
    for (const [szKey, szFocus] of [["Escape", "c1000"], ["Escape", "c1024"], ["Enter", "c1003"], ["Enter", "c1011"],
                                    ["Enter", "c1013"]]) {
      const page = await OpenPage(chromium.browser);
      await WaitUntilReady(page);
      await page.focus(`#${szFocus}`);
      await Press(page, szKey);
      const closed = await page.evaluate(() => document.getElementById("main").hidden && !document.getElementById("closed").hidden);
      assert.ok(closed, `${szKey} on ${szFocus} ends the program`);
      await page.close();
    }
  });

  // An engine that cannot start, and one that cannot make its layers: a message, not a blank plot.
  for (const [szCase, szFault, pattern] of [
    ["an engine that does not start", "start", /could not start its engine/],
    ["layers that cannot be made", "create", /cannot draw its plot/],
  ]) {
    test(`tells of ${szCase} in the page`, async () => {
      const page = await OpenPage(chromium.browser, {
        beforeLoad: (szWhich) => {
          let create;
          Object.defineProperty(globalThis, "createSinoraEngine", {
            configurable: true,
            get: () => (szWhich === "start" ? () => Promise.reject(new Error("no engine")) : (options) => create(options).then(
              (engine) => Object.assign(engine, { _sinora_create: () => 0 }))),
            set: (value) => { create = value; },
          });
        },
        beforeLoadArg: szFault,
      });
      await page.waitForSelector("#message:not([hidden])");
      const shown = await page.evaluate(() => ({
        message: document.getElementById("message").textContent,
        main: document.getElementById("main").hidden,
      }));
      assert.match(shown.message, pattern);
      // The sentence that the window shows too comes from the front model.
      if (szFault === "create")
        assert.ok(shown.message.startsWith(kModel.messages.cannotDraw), shown.message);
      assert.equal(shown.main, true);
      await page.close();
    });
  }

  // The frame painted once the page says it is ready is its first complete one: its canvas must hold
  // the native engine's start, pixel for pixel, at whole ratios and at a fractional one; and the page
  // reads no script or style sheet beyond its own file to get there.
  test("paints as its first complete frame the native engine's start, from one file, at ratios 1, 2 and 1.5", async () => {
    for (const nRatio of [1, 2, 1.5]) {
      const page = await (async () => {
        const opened = await chromium.browser.newPage();
        await opened.setViewport({ width: 800, height: 600, deviceScaleFactor: nRatio });
        await opened.evaluateOnNewDocument(NoteFirstFrame);
        return opened;
      })();
      const read = [];
      page.on("request", (request) => read.push({ type: request.resourceType(), url: request.url() }));
      await page.goto(PageUrl());
      await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 10000 });
      const frame = await page.evaluate(() => window.firstFrame);
      const reference = Reference(StartState(), ...frame.css, nRatio);
      assert.deepEqual([frame.width, frame.height], [reference.width, reference.height], `ratio ${nRatio}: canvas size`);
      const pixels = Buffer.from(frame.pixels, "base64");
      assert.ok(pixels.equals(reference.pixels),
                `ratio ${nRatio}: first frame differs from the native composite, ${FirstDifference(pixels, reference.pixels, reference.width)}`);
      assert.deepEqual(read.filter((entry) => entry.type === "script" || entry.type === "stylesheet"), [],
                       `ratio ${nRatio}: scripts or style sheets read beside the page`);
      assert.deepEqual(read.filter((entry) => entry.type === "document").map((entry) => entry.url), [PageUrl()]);
      await page.close();
    }
  });

  // The page decodes and compiles the engine's module itself. A browser without the native decoder
  // (older Chromium and Safari) takes the script's way, and one that refuses to compile a module of
  // more than 4 KB on the page's own thread compiles it in the background: both to the same start.
  const kBrowsersThatLackAWay = [
    ["without Uint8Array.fromBase64", () => { delete Uint8Array.fromBase64; }],
    ["that refuses to compile it on the page's thread", () => {
      WebAssembly.Module = function () {
        throw new RangeError("WebAssembly.Compile is disallowed on the main thread, if the buffer size is larger than 4KB.");
      };
    }],
  ];
  for (const [szBrowser, beforeLoad] of kBrowsersThatLackAWay) {
    test(`starts its engine in a browser ${szBrowser}`, async () => {
      const page = await OpenPage(chromium.browser, { beforeLoad });
      await WaitUntilReady(page);
      const shown = await CanvasPixels(page);
      const reference = Reference(StartState(), kModel.plot.width, kModel.plot.height, 1);
      assert.ok(shown.pixels.equals(reference.pixels), `start differs from the native composite, ${FirstDifference(shown.pixels, reference.pixels, reference.width)}`);
      await page.close();
    });
  }

  test("tells a browser without WebAssembly so in the page", async () => {
    const page = await OpenPage(chromium.browser, { beforeLoad: () => { delete globalThis.WebAssembly; } });
    await page.waitForSelector("#message:not([hidden])");
    const shown = await page.evaluate(() => ({
      message: document.getElementById("message").textContent,
      main: document.getElementById("main").hidden,
    }));
    assert.match(shown.message, /WebAssembly/);
    assert.equal(shown.main, true);
    await page.close();
  });
});

describe("the page from a static web server", () => {
  let server;
  before(async () => {
    server = await ServePage();
  });
  after(() => server.close());

  test("works the same when served", async () => {
    const page = await OpenPage(chromium.browser, { url: `${server.szOrigin}/` });
    await WaitUntilReady(page);
    const state = StartState();
    await Expect(page, state, 1, "start");
    await Press(page, "ArrowLeft", 2);
    state.positions[0] = kStart - 2 * kLineStep;
    await Expect(page, state, 1, "R slider, ArrowLeft twice");
    await page.close();
  });
});

// The window's state in the page's address: a link opens the page in its state from its first
// frame, from disk and served; Copy Link and the address give the state back as the model writes
// it; an address the user edits sets the state; and a malformed link keeps the start for its bad
// fields, says what the model left out as text, and runs nothing it holds. Every state is checked
// against the native engine (expect.mjs), every link's reading against the native model.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { LaunchChromium, LaunchFirefox, PageUrl, ServePage } from "./browser.mjs";
import { Expect, NoteFirstFrame } from "./expect.mjs";
import { FirstDifference, kModel, ReadLink, Reference, StartState } from "./reference.mjs";

const [kScaleX1, kScaleX10] = kModel.scales.map((scale) => scale.fullScale);
const { min: kMin, max: kMax } = kModel.sliders[0];
const kCopyLinkKey = kModel.menu.copyLink.charAt(kModel.menu.copyLink.indexOf("&") + 1).toLowerCase();

// A state as StartState's, changed.
function State(change) {
  return { ...StartState(), ...change };
}

// The states a link must carry, the extremes of each field among them.
const kStates = [
  ["the start", StartState()],
  ["every slider at its least, nothing shown", State({ positions: [kMin, kMin, kMin], shown: Array(5).fill(false) })],
  ["every slider at its most, Constant I, x10", State({ positions: [kMax, kMax, kMax], mode: "I", fullScale: kScaleX10 })],
  ["mixed extremes, some shown", State({ positions: [kMin, kMax, kMin + 1], mode: "I",
                                         shown: [true, false, true, false, true] })],
  ["between the decades, the others shown", State({ positions: [kMax - 1, 57, 133], shown: [false, true, false, true, false],
                                                    fullScale: kScaleX10 })],
];

// Each: the link's text, and the state the page must show: the start for every bad field.
const kMalformedLinks = [
  ["r=20&l=2.2", State({ positions: [100, 134, 100] }), 1],
  ["r=1e1&c=-1&l=0x1&r=", StartState(), 4],
  ["src=x&scale=5&show=vin,foo&zz&c=.1", State({ positions: [100, 100, kMin] }), 4],
  ["r=2&r=1&src=i", State({ positions: [130, 100, 100], mode: "I" }), 1],
  ["<img src=x onerror=window.sinoraRan=1>&l=10", State({ positions: [100, kMax, 100] }), 1],
  ["<script>window.sinoraRan=1</script>&show=iin", State({ shown: [false, true, false, false, false] }), 1],
  [`r=${"9".repeat(2000)}&src=i`, StartState(), 1],
];

async function OpenPage(browser, url, beforeLoad = null) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  if (beforeLoad)
    await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
  return page;
}

async function GrantClipboard(page, szOrigin) {
  const session = await page.browser().target().createCDPSession();
  await session.send("Browser.grantPermissions", { origin: szOrigin, permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
}

// Copy Link from the window menu, by Shift+F10 and the entry's key.
async function CopyLink(page) {
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  await page.keyboard.press(kCopyLinkKey);
}

// The message above the window, as its text and as shown, and whether it holds anything but text.
async function Message(page) {
  return page.evaluate(() => {
    const message = document.getElementById("message");
    return { hidden: message.hidden, text: message.textContent, lines: message.innerText.split("\n"),
             elements: message.children.length };
  });
}

async function ExpectNoMessage(page, szStep) {
  assert.equal((await Message(page)).hidden, true, `${szStep}: no message`);
}

function Link(base, szText) {
  return `${base}#${szText}`;
}

let chromium;
let server;
before(async () => {
  chromium = await LaunchChromium();
  server = await ServePage();
});
after(async () => {
  await chromium.close();
  await server.close();
});

describe("a link", () => {
  for (const szWhere of ["from disk", "served"]) {
    test(`opens each state, ${szWhere}, in its first frame, and Copy Link gives the same link back`, async () => {
      const base = szWhere === "served" ? `${server.szOrigin}/` : PageUrl();
      for (const [szState, state] of kStates) {
        const reference = Reference(state, kModel.plot.width, kModel.plot.height, 1);
        const url = Link(base, reference.stateText);
        const page = await OpenPage(chromium.browser, url, NoteFirstFrame);
        await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 10000 });
        const frame = await page.evaluate(() => window.firstFrame);
        const pixels = Buffer.from(frame.pixels, "base64");
        assert.ok(pixels.equals(reference.pixels),
                  `${szState}: the first frame differs from the native composite, ${FirstDifference(pixels, reference.pixels, reference.width)}`);
        assert.deepEqual([frame.positions, frame.readouts, frame.shown, frame.constantV],
                         [state.positions, reference.readouts.slice(0, 3), state.shown, state.mode === "V"],
                         `${szState}: the first frame's controls`);
        await Expect(page, state, 1, szState);
        await ExpectNoMessage(page, szState);
        assert.equal(page.url(), url, `${szState}: the address stays as opened`);

        await GrantClipboard(page, szWhere === "served" ? server.szOrigin : "file://");
        await page.evaluate(() => navigator.clipboard.writeText(""));
        await CopyLink(page);
        await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "", { timeout: 5000 });
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), url, `${szState}: the copied link`);
        await ExpectNoMessage(page, `${szState}, copied`);
        await page.close();
      }
    });
  }

  // Links as a worksheet would write them, by hand: fields in any order, values between slider
  // positions, missing fields.
  const kWorksheetLinks = [
    ["r=2.2&l=1&c=0.47&src=i", State({ positions: [134, 100, 67], mode: "I" })],
    ["c=10&r=0.1", State({ positions: [kMin, 100, kMax] })],
    ["scale=10&show=", State({ shown: Array(5).fill(false), fullScale: kScaleX10 })],
    ["show=vr,vin&src=v&l=0.15", State({ positions: [100, 18, 100], shown: [true, false, true, false, false] })],
  ];
  test("reads a worksheet's links, each value at the nearest slider position", async () => {
    for (const [szText, state] of kWorksheetLinks) {
      assert.deepEqual(ReadLink(szText), { state, problems: [] }, `${szText}: the model's reading`);
      const page = await OpenPage(chromium.browser, Link(PageUrl(), szText));
      await Expect(page, state, 1, szText);
      await ExpectNoMessage(page, szText);
      await page.close();
    }
  });

  test("follows the state in the address, without a history entry a step", async () => {
    const page = await OpenPage(chromium.browser, Link(PageUrl(), kWorksheetLinks[0][0]));
    const state = structuredClone(kWorksheetLinks[0][1]);
    const nHistory = await page.evaluate(() => history.length);
    const steps = [
      ["R: ArrowRight twelve times", async () => {
        for (let i = 0; i < 12; ++i)
          await page.keyboard.press("ArrowRight");
      }, () => { state.positions[0] += 12; }],
      ["V(L) off", () => page.click(`#c${kModel.traces[3].showId}`), () => { state.shown[3] = false; }],
      ["Constant V", () => page.click(`#c${kModel.source.constantVId}`), () => { state.mode = "V"; }],
      ["x10", () => page.click("#c1023"), () => { state.fullScale = kScaleX10; }],
      ["C: End", async () => {
        await page.focus(`#c${kModel.sliders[2].id}`);
        await page.keyboard.press("End");
      }, () => { state.positions[2] = kMax; }],
    ];
    for (const [szStep, act, change] of steps) {
      await act();
      change();
      const reference = Reference(state, kModel.plot.width, kModel.plot.height, 1);
      await page.waitForFunction((szHash) => location.hash === szHash, { timeout: 3000 }, `#${reference.stateText}`)
        .catch(() => {});
      assert.equal(await page.evaluate(() => location.hash), `#${reference.stateText}`, `${szStep}: the address`);
      await Expect(page, state, 1, szStep);
    }
    assert.equal(await page.evaluate(() => history.length), nHistory, "no entry added to the history");

    // Copy Link at once after two quick steps gives the state of now, which the address may not
    // have caught up with yet.
    await GrantClipboard(page, "file://");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await CopyLink(page);
    state.positions[2] -= 2;
    const szLink = Link(PageUrl(), Reference(state, 10, 10, 1).stateText);
    await page.waitForFunction(async (sz) => (await navigator.clipboard.readText()) === sz, { timeout: 3000 }, szLink)
      .catch(() => {});
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), szLink, "Copy Link right after two steps");
    await page.waitForFunction((sz) => location.href === sz, { timeout: 3000 }, szLink);

    // The address opened again gives the same state.
    const again = await OpenPage(chromium.browser, page.url());
    await Expect(again, state, 1, "the followed address opened again");
    await again.close();
    await page.close();
  });

  test("takes the state of an address the user edits, and starts again from the start after Close", async () => {
    const page = await OpenPage(chromium.browser, PageUrl());
    const edits = [
      ["r=10&src=i", State({ positions: [kMax, 100, 100], mode: "I" }), 0],
      ["r=10&src=x&show=vc", State({ positions: [kMax, 100, 100], shown: [false, false, false, false, true] }), 1],
      ["scale=10", State({ fullScale: kScaleX10 }), 0],
    ];
    // A listener after the page's own learns that the page has taken the edit.
    await page.evaluate(() => {
      window.sinoraEdits = 0;
      window.addEventListener("hashchange", () => { ++window.sinoraEdits; });
    });
    for (const [nEdit, [szText, state, nProblems]] of edits.entries()) {
      await page.evaluate((sz) => { location.hash = sz; }, szText);
      await page.waitForFunction((n) => window.sinoraEdits === n, { timeout: 3000 }, nEdit + 1);
      await Expect(page, state, 1, `edited to ${szText}`);
      const message = await Message(page);
      assert.equal(message.hidden, nProblems === 0, `edited to ${szText}: a message only for a bad field`);
      assert.equal(await page.evaluate(() => location.hash), `#${szText}`, `edited to ${szText}: the address as edited`);
    }
    await page.click("#c2");
    await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 10000 });
    await Expect(page, StartState(), 1, "started again");
    assert.equal(page.url(), PageUrl(), "started again at the address without a state");
    await page.close();
  });

  test("keeps the start for a malformed link's bad fields and says what it left out, as text", async () => {
    for (const [szText, state, nProblems] of kMalformedLinks) {
      const page = await OpenPage(chromium.browser, Link(PageUrl(), szText));
      const szStep = szText.slice(0, 50);
      await Expect(page, state, 1, szStep);
      // The address as the browser holds it is what the page read.
      const read = ReadLink(await page.evaluate(() => location.hash));
      assert.deepEqual(read.state, state, `${szStep}: the model's reading`);
      assert.equal(read.problems.length, nProblems, `${szStep}: the problems`);
      const message = await Message(page);
      assert.deepEqual(message, { hidden: false, text: read.problems.join("\n"), lines: read.problems, elements: 0 },
                       `${szStep}: the message`);
      assert.equal(await page.evaluate(() => window.sinoraRan), undefined, `${szStep}: nothing ran`);
      await page.close();
    }
  });

  test("says so in the page when the browser refuses the link to the clipboard", async () => {
    const page = await OpenPage(chromium.browser, Link(PageUrl(), "r=2.2"), () => {
      Object.defineProperty(Clipboard.prototype, "writeText", { value: () => Promise.reject(new Error("write denied")) });
    });
    await CopyLink(page);
    await page.waitForSelector("#message:not([hidden])", { timeout: 5000 });
    const message = await Message(page);
    const szLink = Link(PageUrl(), Reference(State({ positions: [134, 100, 100] }), 10, 10, 1).stateText);
    assert.match(message.text, /^Sinora could not copy the link \(write denied\)/);
    assert.ok(message.text.endsWith(` ${szLink}`), message.text);
    await page.close();
  });
});

// Firefox takes the same links: opened, followed and copied, and a malformed one's problems told.
describe("a link in Firefox ESR", () => {
  let firefox;
  before(async () => {
    firefox = await LaunchFirefox({ bReadClipboard: true });
  });
  after(async () => {
    await firefox.close();
  });

  test("opens a state, follows the address, copies the link and tells a malformed link's problems", async () => {
    const [, state] = kStates[4];
    const reference = Reference(state, kModel.plot.width, kModel.plot.height, 1);
    const page = await OpenPage(firefox.browser, Link(PageUrl(), reference.stateText));
    await Expect(page, state, 1, "opened");
    await page.click(`#c${kModel.source.constantIId}`);
    state.mode = "I";
    const szFollowed = `#${Reference(state, 10, 10, 1).stateText}`;
    await page.waitForFunction((szHash) => location.hash === szHash, { timeout: 3000 }, szFollowed);
    await Expect(page, state, 1, "Constant I");
    await page.evaluate(() => navigator.clipboard.writeText(""));
    await CopyLink(page);
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "", { timeout: 5000 });
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), Link(PageUrl(), szFollowed.slice(1)));
    await page.close();

    const [szText, malformed] = kMalformedLinks[4];
    const bad = await OpenPage(firefox.browser, Link(PageUrl(), szText));
    await Expect(bad, malformed, 1, "malformed");
    const read = ReadLink(await bad.evaluate(() => location.hash));
    const message = await Message(bad);
    assert.deepEqual([message.text, message.elements], [read.problems.join("\n"), 0]);
    assert.equal(await bad.evaluate(() => window.sinoraRan), undefined);
    await bad.close();
  });
});

// The window's state in the page's address, after its "#" ("index.html#r=2.2&l=1&c=0.47&src=i"):
// opening such a link starts the window in that state, the address follows the state as the user
// works, and Copy Link puts the address of now on the clipboard. The model reads and writes the
// state's text through the engine; this script only carries it. The text comes from whoever sent
// the link: what the model left out of it is told in the page (onProblem, shown as text), and
// the fields it left out keep the start's state.
"use strict";

function StateLink(engine, onProblem) {
  const text = (pText) => engine.UTF8ToString(pText);
  const kWhy = "The browser refused it";
  // Each change of the address replaces the page's entry in the history rather than adding one a
  // step. Browsers refuse a page more than so many changes in a short time (Safari 100 in 30
  // seconds), so the address is written at most once in kAddressMs, and once more after the
  // last change.
  const kAddressMs = 500;
  let timer = null;
  let dWritten = -Infinity;

  // The page's address with the state of now after its "#".
  function LinkOfNow() {
    const link = new URL(location.href);
    link.hash = text(engine._sinora_state_text());
    return link.href;
  }

  function WriteAddress() {
    timer = null;
    dWritten = performance.now();
    try {
      history.replaceState(history.state, "", LinkOfNow());
    } catch {
      // Refused for now: the next change writes it.
    }
  }

  return {
    // Sets the engine to the state the address carries, each field it leaves out (or a missing
    // one) at the start's; the controls are the caller's to show. onProblem gets what was left
    // out, or null.
    Read() {
      const szLink = location.hash;
      const nBytes = engine.lengthBytesUTF8(szLink) + 1;
      engine.stringToUTF8(szLink, engine._sinora_input_buffer(nBytes), nBytes);
      onProblem(text(engine._sinora_read_state()) || null);
    },

    // The state changed by the user's hand: at once if the address has been still long enough.
    Follow() {
      if (timer !== null)
        return;
      const dWait = dWritten + kAddressMs - performance.now();
      if (dWait <= 0)
        WriteAddress();
      else
        timer = setTimeout(WriteAddress, dWait);
    },

    // The program has ended: the address keeps the state it ended in.
    Stop() {
      if (timer === null)
        return;
      clearTimeout(timer);
      WriteAddress();
    },

    // The page's address without a state, where every start begins.
    StartAddress() {
      const link = new URL(location.href);
      link.hash = "";
      return link.href;
    },

    // The address of now, with the state after its "#", as Copy Link copies it.
    Address: LinkOfNow,

    async Copy() {
      const szLink = LinkOfNow();
      try {
        if (!navigator.clipboard || !navigator.clipboard.writeText)
          throw new Error("this browser offers pages no clipboard");
        await navigator.clipboard.writeText(szLink);
        onProblem(null);
      } catch (error) {
        onProblem("Sinora could not copy the link (" + (error.message || kWhy) + "). The browser may allow it when " +
                  "the page is served from a web server, or after you allow this page to use the clipboard. The " +
                  "link is " + szLink);
      }
    },
  };
}

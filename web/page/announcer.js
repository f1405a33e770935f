// What a listener hears of the results, through the window's polite live region: after a slider,
// Z and the phase (the slider says its own value); after a button that changed the plot, the plot in
// words. A text is said only when it differs from the last one said of its kind, so a key that
// changes nothing shown repeats nothing, and each action is heard once. It does not decide what the
// words are: the engine's binding gives them.
"use strict";

const kSaid = Object.freeze({ results: "results", plot: "plot" });

function Announcer(region) {
  const lastSaid = new Map();
  return {
    Say(szKind, szText) {
      if (lastSaid.get(szKind) === szText)
        return;
      lastSaid.set(szKind, szText);
      region.textContent = szText;
    },
    // Takes the text as already known to the listener, without saying it: the window as it opens.
    Know(szKind, szText) {
      lastSaid.set(szKind, szText);
    },
  };
}

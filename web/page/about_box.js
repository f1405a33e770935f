// The About box: a modal dialog, opened over the window, that gives the focus back to whatever
// opened it when it closes.
"use strict";

function AboutBox(dialog, okButton) {
  let opener = null;
  okButton.addEventListener("click", () => dialog.close());
  // The close event comes a task later; by then a key may have sent the focus on, which stays.
  dialog.addEventListener("close", () => {
    const focused = document.activeElement;
    if (opener && (focused === null || focused === document.body || dialog.contains(focused)))
      opener.focus();
  });
  return {
    Open() {
      opener = document.activeElement;
      dialog.showModal();
      okButton.focus();
    },
  };
}

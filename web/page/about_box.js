// The About box: a modal dialog, opened over the window, that gives the focus back to whatever
// opened it when it closes.
"use strict";

function AboutBox(dialog, okButton) {
  let opener = null;
  okButton.addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", () => {
    if (opener)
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

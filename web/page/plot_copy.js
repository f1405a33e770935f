// Copy Plot, as in the desktop window: the composite as a PNG at the canvas's resolution (without
// the cursor) and the plot as the model's table (model::TableOf, through the engine) on the
// clipboard, in one write. Where a browser refuses the picture but takes text, the table goes
// alone; onProblem gets a sentence saying what failed, and null after a copy that did all it should.
"use strict";

function PlotCopy(engine, plot, onProblem) {
  const kWhy = "The browser refused it";

  async function CopyTable(szTable) {
    if (navigator.clipboard && navigator.clipboard.writeText)
      return navigator.clipboard.writeText(szTable);
    throw new Error("this browser offers pages no clipboard");
  }

  return {
    async Copy() {
      // Both are taken at once, from the plot as it is now.
      const szTable = engine.UTF8ToString(engine._sinora_table_text());
      const picture = plot.Picture();
      let pictureError = null;
      if (navigator.clipboard && navigator.clipboard.write && typeof ClipboardItem === "function") {
        try {
          await navigator.clipboard.write([new ClipboardItem({
            "image/png": picture,
            "text/plain": new Blob([szTable], { type: "text/plain" }),
          })]);
          onProblem(null);
          return;
        } catch (error) {
          pictureError = error;
        }
      } else {
        pictureError = new Error("this browser lets pages copy text only");
      }
      // The picture's own failure, if any, is told through the write's.
      picture.catch(() => {});
      const szPicture = "Sinora could not copy the plot's picture (" + (pictureError.message || kWhy) + ")";
      try {
        await CopyTable(szTable);
        onProblem(szPicture + "; it copied the plot's table as text only.");
      } catch (error) {
        onProblem(szPicture + " nor its table (" + (error.message || kWhy) + "). The browser may allow it " +
                  "when the page is served from a web server, or after you allow this page to use the clipboard.");
      }
    },
  };
}

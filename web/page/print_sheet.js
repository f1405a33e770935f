// The page on paper: when the browser starts to print (its Print, to paper or PDF), a sheet that
// print.css shows in place of the window, filled from the window as it is: the plot drawn through
// the engine at the model's print ratio, the readouts each between its labels, the source and the
// scale each under its group's title, the legend of the shown traces, and the address that opens
// this state. Every text is the window's own or the engine's; the sheet adds none. It takes no
// part on screen, and leaves the window as it was.
"use strict";

function PrintSheet(plot, link) {
  const mainWindow = document.getElementById("main");
  const sheet = document.createElement("section");
  sheet.id = "print-sheet";
  document.body.append(sheet);
  const plotCanvas = document.createElement("canvas");
  plotCanvas.id = "print-plot";
  plotCanvas.style.width = kModel.plot.width + "px";
  plotCanvas.style.height = kModel.plot.height + "px";

  const byId = (szId) => document.getElementById(szId);
  function Line(szClass, ...parts) {
    const line = document.createElement("p");
    line.className = szClass;
    for (const [szPartClass, szText] of parts) {
      const part = document.createElement("span");
      part.className = szPartClass;
      part.textContent = szText;
      line.append(part, " ");
    }
    return line;
  }

  // A readout as the window shows it, between the labels that name it: "R: 2.2 Ohms".
  function Readout(edit) {
    const [szName, szUnit] = edit.getAttribute("aria-labelledby").split(" ").map((szId) => byId(szId).textContent);
    return Line("print-readout", ["print-name", szName], ["print-value", edit.value], ["print-unit", szUnit]);
  }

  // A group's title and the text of its chosen button: "Input" and "Constant I".
  function Choice(group) {
    const chosen = group.querySelector("input[type=radio]:checked");
    return Line("print-choice", ["print-title", group.querySelector(".group-title").textContent],
                ["print-value", chosen ? chosen.parentElement.textContent : ""]);
  }

  // A shown trace's swatch, as the window shows it for the source, and its name.
  function LegendEntry(trace) {
    const entry = document.createElement("span");
    entry.className = "print-trace";
    const swatch = document.createElement("img");
    const shown = byId("c" + trace.swatchId);
    swatch.src = shown.src;
    swatch.alt = shown.alt;
    swatch.style.width = shown.style.width;
    swatch.style.height = shown.style.height;
    entry.append(swatch, document.querySelector('label[for="c' + trace.showId + '"]').textContent);
    return entry;
  }

  function Fill() {
    sheet.replaceChildren();
    sheet.hidden = !plot.DrawForPrint(plotCanvas, kModel.plot.printRatio);
    if (sheet.hidden)
      return;
    const heading = document.createElement("h1");
    heading.textContent = byId("caption").textContent;
    const values = document.createElement("div");
    values.className = "print-values";
    values.append(...[...mainWindow.querySelectorAll("input.edit")].map(Readout),
                  ...[...mainWindow.querySelectorAll(".group")].map(Choice));
    const legend = document.createElement("p");
    legend.className = "print-legend";
    legend.append(...kModel.traces.filter((trace) => byId("c" + trace.showId).checked).map(LegendEntry));
    const address = document.createElement("p");
    address.className = "print-link";
    address.textContent = link.Address();
    const body = document.createElement("div");
    body.className = "print-body";
    body.append(plotCanvas, values);
    sheet.append(heading, body, legend, address);
  }

  window.addEventListener("beforeprint", Fill);
}

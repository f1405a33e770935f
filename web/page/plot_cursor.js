// The cursor that reads the plot, as the desktop window draws it: a grey line at one column of the
// engine's layers and beside it a label with the reading there (model::ReadingAt, through the
// engine), the angle and the time in light grey, each shown trace's name and value in the trace's
// colour. It draws on a canvas of its own laid over the plot's, pixel for pixel, so the engine's
// composite stays as the engine made it (and as Copy Plot copies it). It keeps only where the
// pointer is in CSS pixels and asks the engine for the reading at every paint, so it follows every
// change of the circuit and of the screen's ratio; it does not follow the pointer itself.
"use strict";

function PlotCursor(engine, overlay) {
  const context = overlay.getContext("2d");
  const look = kModel.cursor;
  const Css = (rgb) => "rgb(" + rgb.join(", ") + ")";
  // Where the pointer is, from the plot's left edge in CSS pixels; null while there is no cursor.
  // Whether the overlay holds a cursor drawn since it was last cleared.
  let bDrawn = false;
  let xPointer = null;

  // The reading at a column of the layers: one { name, reading, colour } for each line, the colour
  // null on the angle's line; empty for a column the layers do not have.
  function ReadingAt(nColumn) {
    const szReading = engine.UTF8ToString(engine._sinora_reading_at(nColumn));
    return szReading.split("\n").filter((szLine) => szLine !== "").map((szLine) => {
      const [name, reading, colour] = szLine.split("\t");
      return { name, reading, colour: colour === "" ? null : colour };
    });
  }

  // The layer column under the pointer at dRatio device pixels to a CSS pixel, as the window
  // takes it; null outside the layers.
  function Column(dRatio) {
    if (xPointer === null || xPointer < 0)
      return null;
    const nColumn = Math.floor(xPointer * dRatio);
    return nColumn < overlay.width ? nColumn : null;
  }

  // A rectangle's edge in whole device pixels, so no pixel of it is blended with the plot.
  function Frame(x, y, nWidth, nHeight, nEdge) {
    context.fillRect(x, y, nWidth, nEdge);
    context.fillRect(x, y + nHeight - nEdge, nWidth, nEdge);
    context.fillRect(x, y, nEdge, nHeight);
    context.fillRect(x + nWidth - nEdge, y, nEdge, nHeight);
  }

  // Draws the cursor for the layers of now, made for dRatio, in device pixels: the line as wide as
  // the axis lines (the engine's pen scale), the label's gap and padding the model's in CSS pixels,
  // its text in the window's font, all at the screen's resolution. The overlay's fallback content
  // holds the label's text.
  function Paint(dRatio) {
    // A step of a drag without the cursor then writes nothing here.
    if (bDrawn) {
      context.clearRect(0, 0, overlay.width, overlay.height);
      bDrawn = false;
    }
    const nColumn = Column(dRatio);
    const lines = nColumn === null ? [] : ReadingAt(nColumn);
    const szText = lines.map((line) => line.name + "\t" + line.reading).join("\n");
    if (overlay.textContent !== szText)
      overlay.textContent = szText;
    if (lines.length === 0)
      return;
    bDrawn = true;

    const nPen = engine._sinora_pen_scale();
    context.fillStyle = Css(look.line);
    context.fillRect(nColumn, 0, nPen, overlay.height);

    const style = getComputedStyle(overlay);
    context.font = parseFloat(style.fontSize) * dRatio + "px " + style.fontFamily;
    const metrics = context.measureText("0");
    const nAscent = Math.ceil(metrics.fontBoundingBoxAscent);
    const nLineHeight = nAscent + Math.ceil(metrics.fontBoundingBoxDescent);
    const Width = (sz) => Math.ceil(context.measureText(sz).width);
    const nNameWidth = Math.max(...lines.map((line) => Width(line.name)));
    const nReadingWidth = Math.max(...lines.map((line) => Width(line.reading)));
    const nGap = Math.round(look.gap * dRatio);
    const nPadding = Math.round(look.padding * dRatio);
    const nWidth = nNameWidth + Width("  ") + nReadingWidth + 2 * nPadding;
    const nHeight = lines.length * nLineHeight + 2 * nPadding;

    // Right of the line while it fits, else left of it, the same gap either side.
    let xLabel = nColumn + nPen + nGap;
    if (xLabel + nWidth > overlay.width)
      xLabel = Math.max(0, nColumn - nGap - nWidth);
    const yLabel = nGap;
    context.fillStyle = Css(look.background);
    context.fillRect(xLabel, yLabel, nWidth, nHeight);
    context.fillStyle = Css(look.line);
    Frame(xLabel, yLabel, nWidth, nHeight, nPen);

    context.save();
    context.beginPath();
    context.rect(xLabel + nPen, yLabel + nPen, nWidth - 2 * nPen, nHeight - 2 * nPen);
    context.clip();
    context.textBaseline = "alphabetic";
    lines.forEach((line, i) => {
      const yBase = yLabel + nPadding + i * nLineHeight + nAscent;
      context.fillStyle = line.colour === null ? Css(look.text) : line.colour;
      context.textAlign = "left";
      context.fillText(line.name, xLabel + nPadding, yBase);
      context.textAlign = "right";
      context.fillText(line.reading, xLabel + nWidth - nPadding, yBase);
    });
    context.restore();
  }

  return {
    Paint,
    // Sets where the pointer is, in CSS pixels from the plot's left edge, or null for no cursor.
    MoveTo(x) {
      xPointer = x;
    },
    IsShown() {
      return xPointer !== null;
    },
  };
}

// The window's controls in the page, bound to the engine by the front model's data (kModel, from
// model.js): the sliders and their readouts, the check boxes of the traces, the source and scale
// buttons and the legend, whose swatches the page's pictures (SinoraPictures) draw. Each user
// action makes the same engine call the desktop window makes, then onChange answers the engine,
// told what a listener is to hear of the result (kSaid).
"use strict";

function Controls(engine, pictures, onChange) {
  const text = (pText) => engine.UTF8ToString(pText);
  const control = (nId) => document.getElementById("c" + nId);

  // A slider's readout and value follow its position. A screen reader hears the value as the
  // readout shows it (aria-valuenow) with its value text, both set only when they change: it speaks
  // again on every change of the value.
  function ShowSlider(slider, nPosition) {
    // A slider the user moves already holds the position, and most steps keep the readout's text:
    // a value written again costs the page a style pass for nothing.
    const input = control(slider.id);
    if (input.value !== String(nPosition))
      input.value = String(nPosition);
    const szReadout = text(engine._sinora_readout_text(nPosition));
    const readout = control(slider.readoutId);
    if (readout.value !== szReadout)
      readout.value = szReadout;
    const szValueText = text(engine._sinora_value_text(slider.index, nPosition));
    if (input.getAttribute("aria-valuetext") !== szValueText) {
      input.setAttribute("aria-valuenow", szReadout);
      input.setAttribute("aria-valuetext", szValueText);
    }
  }

  // The engine follows the slider's value.
  function MoveSlider(slider, nPosition) {
    ShowSlider(slider, nPosition);
    engine._sinora_move_slider(slider.index, nPosition);
    onChange(kSaid.results);
  }

  // Page Up and Page Down move a slider by the model's page step, as on the desktop; the browser's
  // own step for a range input is a tenth of the range.
  const kPageKeys = { PageUp: 1, PageDown: -1 };
  function OnSliderKey(slider, event) {
    const nDirection = kPageKeys[event.key];
    if (nDirection === undefined || event.altKey || event.ctrlKey || event.metaKey)
      return;
    event.preventDefault();
    const nWas = Number(control(slider.id).value);
    const nPosition = Math.min(slider.max, Math.max(slider.min, nWas + nDirection * slider.pageStep));
    if (nPosition !== nWas)
      MoveSlider(slider, nPosition);
  }

  function ShowLegend(bConstantV) {
    for (const trace of kModel.traces) {
      if (!trace.followsSource)
        continue;
      const legend = bConstantV ? trace.legend.constantV : trace.legend.constantI;
      const swatch = control(trace.swatchId);
      pictures.ShowBitmap(swatch, legend.picture);
      swatch.alt = legend.name;
    }
  }

  function OnSource(bConstantV) {
    ShowLegend(bConstantV);
    if (bConstantV)
      engine._sinora_set_constant_v(1);
    else
      engine._sinora_set_constant_i(1);
    onChange(kSaid.plot);
  }

  for (const slider of kModel.sliders) {
    const input = control(slider.id);
    input.addEventListener("input", () => MoveSlider(slider, Number(input.value)));
    input.addEventListener("keydown", (event) => OnSliderKey(slider, event));
  }
  for (const trace of kModel.traces) {
    const box = control(trace.showId);
    box.addEventListener("click", () => {
      engine._sinora_show_trace(trace.index, box.checked ? 1 : 0);
      onChange(kSaid.plot);
    });
  }
  control(kModel.source.constantVId).addEventListener("click", () => OnSource(true));
  control(kModel.source.constantIId).addEventListener("click", () => OnSource(false));
  for (const scale of kModel.scales) {
    control(scale.id).addEventListener("click", () => {
      engine._sinora_set_full_scale(scale.fullScale);
      onChange(kSaid.plot);
    });
  }

  return {
    // Sets the controls to the state the engine holds: the start, as the desktop window sets
    // itself up, or the state a link gave it. The engine is not called: it is in that state.
    ShowState() {
      for (const slider of kModel.sliders)
        ShowSlider(slider, engine._sinora_position(slider.index));
      for (const trace of kModel.traces)
        control(trace.showId).checked = engine._sinora_trace_shown(trace.index) !== 0;
      const bConstantV = engine._sinora_constant_v() !== 0;
      control(kModel.source.constantVId).checked = bConstantV;
      control(kModel.source.constantIId).checked = !bConstantV;
      ShowLegend(bConstantV);
      control(kModel.scales[engine._sinora_scale()].id).checked = true;
    },
    FocusFirst() {
      control(kModel.sliders[0].id).focus();
    },
  };
}

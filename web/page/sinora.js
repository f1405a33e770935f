// The page's side of the main window: it turns every user action into the same engine calls the
// desktop window makes, through the engine's binding, and shows what the engine asked its owner
// to show. Every input event runs the whole path at once, repaint included; nothing is deferred to
// an animation frame or throttled.
"use strict";

(function () {
  const kImpedanceShown = 1;
  const kRefreshAsked = 2;
  const kFullScaleX1 = 1.5;
  const kFullScaleX10 = 15.0;

  const byId = (szId) => document.getElementById(szId);
  const control = (nId) => byId("c" + nId);
  const mainWindow = byId("main");

  function showMessage(szText) {
    const message = byId("message");
    message.textContent = szText;
    message.hidden = false;
    mainWindow.hidden = true;
  }

  if (typeof WebAssembly !== "object" || typeof createSinoraEngine !== "function") {
    showMessage("Sinora cannot run in this browser: it needs WebAssembly, which this browser does not offer " +
                "or has switched off. Please open this page in a current version of Chrome, Edge, Firefox or Safari.");
    return;
  }

  createSinoraEngine().then(Start, () => {
    showMessage("Sinora could not start its engine in this browser. Please reload the page, or open it in a " +
                "current version of Chrome, Edge, Firefox or Safari.");
  });

  function Start(engine) {
    const canvas = byId("plot");
    const context = canvas.getContext("2d", { alpha: false });
    const results = byId("results");
    const pictures = SinoraPictures(engine);
    let image = null;

    const format = (dValue) => engine.UTF8ToString(engine._sinora_format(dValue));

    const sliders = [
      { slider: control(kResource.IDC_SLIDER_R), readout: control(kResource.IDC_EDIT_R), set: engine._sinora_set_r },
      { slider: control(kResource.IDC_SLIDER_L), readout: control(kResource.IDC_EDIT_L), set: engine._sinora_set_l },
      { slider: control(kResource.IDC_SLIDER_C), readout: control(kResource.IDC_EDIT_C), set: engine._sinora_set_c },
    ];
    const visibility = [
      [kResource.IDC_SHOW_VIN, engine._sinora_show_vin],
      [kResource.IDC_SHOW_IIN, engine._sinora_show_iin],
      [kResource.IDC_SHOW_VR, engine._sinora_show_vr],
      [kResource.IDC_SHOW_VL, engine._sinora_show_vl],
      [kResource.IDC_SHOW_VC, engine._sinora_show_vc],
    ];
    const editZ = control(kResource.IDC_EDIT_Z);
    const editPhase = control(kResource.IDC_EDIT_PHASE);

    // Puts the composite into the canvas: its bytes are read where the engine wrote them.
    function Paint() {
      const pBytes = engine._sinora_canvas_pixels();
      if (pBytes === 0)
        return;
      const nWidth = engine._sinora_width();
      const nHeight = engine._sinora_height();
      if (image === null || image.data.buffer !== engine.HEAPU8.buffer || image.data.byteOffset !== pBytes ||
          image.width !== nWidth || image.height !== nHeight) {
        image = new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer, pBytes, nWidth * nHeight * 4), nWidth, nHeight);
      }
      context.putImageData(image, 0, 0);
    }

    // Does what the engine asked of its owner during the last call: Z, then the phase, then the plot.
    function AnswerEngine() {
      const bRemade = FollowRatio();
      const nChanges = engine._sinora_take_changes();
      if (nChanges & kImpedanceShown) {
        editZ.value = format(engine._sinora_impedance());
        editPhase.value = format(engine._sinora_degrees_of(engine._sinora_phase()));
        const szResults = "Z " + editZ.value + " ohms, phase " + editPhase.value + " degrees";
        if (results.textContent !== szResults)
          results.textContent = szResults;
      }
      if ((nChanges & kRefreshAsked) && !bRemade)
        Paint();
    }

    // One engine pixel per device pixel, and pens as many times as wide as there are whole device
    // pixels to a pixel, as on the desktop; the plot's size in CSS pixels is the layout's.
    let dPlotRatio = 0;
    function CreatePlot() {
      dPlotRatio = window.devicePixelRatio || 1;
      const plotSize = SinoraLayout.PlotSize();
      const nWidth = Math.round(plotSize.width * dPlotRatio);
      const nHeight = Math.round(plotSize.height * dPlotRatio);
      canvas.width = nWidth;
      canvas.height = nHeight;
      image = null;
      engine._sinora_create(nWidth, nHeight, Math.max(1, Math.round(dPlotRatio)));
      Paint();
      // A move to a screen of another ratio, or a zoom, makes the layers again for it.
      window.matchMedia("(resolution: " + dPlotRatio + "dppx)").addEventListener("change", () => {
        if (FollowRatio())
          AnswerEngine();
      }, { once: true });
    }

    // Makes the layers again, in the same state, if the ratio is no longer theirs; not once the
    // program has ended. Browsers do not always tell of a change (an emulated one, say), so every
    // engine call's answer checks too.
    function FollowRatio() {
      if (dPlotRatio === 0 || (window.devicePixelRatio || 1) === dPlotRatio)
        return false;
      CreatePlot();
      pictures.FollowRatio();
      return true;
    }
    // Another layout, or the column at another width, makes the layers again at the plot's new size.
    window.addEventListener("sinora-layout", () => {
      if (dPlotRatio !== 0) {
        CreatePlot();
        AnswerEngine();
      }
    });
    window.addEventListener("resize", () => {
      if (FollowRatio())
        AnswerEngine();
    });

    function OnHScroll(entry) {
      const dValue = engine._sinora_value_of(Number(entry.slider.value));
      const szText = format(dValue);
      entry.readout.value = szText;
      entry.slider.setAttribute("aria-valuetext", szText + " " + entry.slider.dataset.unit);
      entry.set(dValue);
      AnswerEngine();
    }

    function ShowSwatch(nSwatchId, nBitmapId, szColour) {
      const swatch = control(nSwatchId);
      pictures.ShowBitmap(swatch, nBitmapId);
      swatch.alt = swatch.alt.replace(/colour: .*/, "colour: " + szColour);
    }

    function OnSource(bConstantV) {
      const white = [kResource.IDB_SWATCH_WHITE, "white"];
      const red = [kResource.IDB_SWATCH_RED, "red"];
      const [vin, iin] = bConstantV ? [white, red] : [red, white];
      ShowSwatch(kResource.IDC_SWATCH_VIN, ...vin);
      ShowSwatch(kResource.IDC_SWATCH_IIN, ...iin);
      if (bConstantV)
        engine._sinora_set_constant_v(1);
      else
        engine._sinora_set_constant_i(1);
      AnswerEngine();
    }

    const about = byId("about");
    let aboutOpener = null;
    function OnAbout() {
      aboutOpener = document.activeElement;
      about.showModal();
      byId("about-c" + kResource.IDOK).focus();
    }
    byId("about-c" + kResource.IDOK).addEventListener("click", () => about.close());
    about.addEventListener("close", () => {
      if (aboutOpener)
        aboutOpener.focus();
    });

    // A page cannot close its tab: Close ends the program in the page, frees the engine's layers
    // and offers to start again, from the same state as every start.
    function OnClose() {
      engine._sinora_destroy();
      image = null;
      dPlotRatio = 0;
      mainWindow.hidden = true;
      byId("closed").hidden = false;
      document.title = "Sinora (closed)";
      byId("restart").focus();
    }
    byId("restart").addEventListener("click", () => window.location.reload());

    // Escape ends the program, as in the window; so does Enter, which the window, having no default
    // button, takes as OK, unless it presses the focused button.
    mainWindow.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
        return;
      if (event.key === "Escape" || (event.key === "Enter" && !(event.target instanceof HTMLButtonElement))) {
        event.preventDefault();
        OnClose();
      }
    });

    for (const entry of sliders)
      entry.slider.addEventListener("input", () => OnHScroll(entry));
    for (const [nId, show] of visibility) {
      const box = control(nId);
      box.addEventListener("click", () => {
        show(box.checked ? 1 : 0);
        AnswerEngine();
      });
    }
    control(kResource.IDC_CONSTANT_V).addEventListener("click", () => OnSource(true));
    control(kResource.IDC_CONSTANT_I).addEventListener("click", () => OnSource(false));
    const scales = [[kResource.IDC_SCALE_X1, kFullScaleX1], [kResource.IDC_SCALE_X10, kFullScaleX10]];
    for (const [nId, dFullScale] of scales) {
      control(nId).addEventListener("click", () => {
        engine._sinora_set_full_scale(dFullScale);
        AnswerEngine();
      });
    }
    control(kResource.IDC_ABOUT).addEventListener("click", OnAbout);
    control(kResource.IDCANCEL).addEventListener("click", OnClose);

    // The start, as the desktop window sets itself up: readouts, layers for R = L = C = 1.0, every
    // trace shown, constant voltage, scale x1. A new engine already holds that visibility, mode and
    // scale, so the page sets only its controls to match and spares the engine redrawing the same
    // layers again before the first paint.
    for (const entry of sliders) {
      entry.slider.value = entry.slider.defaultValue;
      entry.readout.value = format(engine._sinora_value_of(Number(entry.slider.value)));
    }
    CreatePlot();
    for (const [nId] of visibility)
      control(nId).checked = true;
    control(kResource.IDC_CONSTANT_V).checked = true;
    control(kResource.IDC_CONSTANT_I).checked = false;
    control(kResource.IDC_SCALE_X1).checked = true;
    AnswerEngine();
    sliders[0].slider.focus();
    document.documentElement.dataset.ready = "true";
  }
})();

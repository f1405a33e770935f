// The page's side of the main window: it starts the engine, binds the window's controls to it
// (controls.js), shows what the engine asked its owner to show, and ends the program on Close.
// Every input event runs the whole path at once, repaint included; nothing is deferred to an
// animation frame or throttled.
"use strict";

(function () {
  const kImpedanceShown = 1;
  const kRefreshAsked = 2;

  const byId = (szId) => document.getElementById(szId);
  const control = (nId) => byId("c" + nId);
  const mainWindow = byId("main");
  const kBrowsers = "Please open this page in a current version of Chrome, Edge, Firefox or Safari.";

  function ShowMessage(szText) {
    const message = byId("message");
    message.textContent = szText;
    message.hidden = false;
    mainWindow.hidden = true;
  }

  if (typeof WebAssembly !== "object" || typeof createSinoraEngine !== "function") {
    ShowMessage("Sinora cannot run in this browser: it needs WebAssembly, which this browser does not offer " +
                "or has switched off. " + kBrowsers);
    return;
  }

  createSinoraEngine().then(Start, () => {
    ShowMessage("Sinora could not start its engine in this browser. Please reload the page, or open it in a " +
                "current version of Chrome, Edge, Firefox or Safari.");
  });

  function Start(engine) {
    const text = (pText) => engine.UTF8ToString(pText);
    const results = byId("results");
    const editZ = control(kResource.IDC_EDIT_Z);
    const editPhase = control(kResource.IDC_EDIT_PHASE);
    const plot = PlotView(engine, byId("plot"), () => {
      if (FollowRatio())
        AnswerEngine();
    });

    function CannotDraw() {
      ShowMessage("Sinora cannot draw its plot: this browser did not give it the memory it needs. Please close " +
                  "other tabs and reload the page. " + kBrowsers);
    }

    // Makes the layers again, in the same state, if the ratio is no longer theirs; not once the
    // program has ended.
    function FollowRatio() {
      if (!plot.RatioChanged())
        return false;
      if (!plot.Create())
        CannotDraw();
      return true;
    }

    // Does what the engine asked of its owner during the last call: Z, then the phase, then the plot.
    function AnswerEngine() {
      const bRemade = FollowRatio();
      const nChanges = engine._sinora_take_changes();
      if (nChanges & kImpedanceShown) {
        editZ.value = text(engine._sinora_impedance_text());
        editPhase.value = text(engine._sinora_phase_text());
        const szResults = text(engine._sinora_results_text());
        if (results.textContent !== szResults)
          results.textContent = szResults;
      }
      if ((nChanges & kRefreshAsked) && !bRemade)
        plot.Paint();
    }

    const controls = Controls(engine, AnswerEngine);
    const about = AboutBox(byId("about"), byId("about-c" + kResource.IDOK));
    control(kResource.IDC_ABOUT).addEventListener("click", () => about.Open());

    // A page cannot close its tab: Close ends the program in the page, frees the engine's layers
    // and offers to start again, from the same state as every start.
    control(kResource.IDCANCEL).addEventListener("click", () => {
      plot.Destroy();
      mainWindow.hidden = true;
      byId("closed").hidden = false;
      document.title = "Sinora (closed)";
      byId("restart").focus();
    });
    byId("restart").addEventListener("click", () => window.location.reload());

    controls.ShowStart();
    if (!plot.Create()) {
      CannotDraw();
      return;
    }
    AnswerEngine();
    controls.FocusFirst();
    document.documentElement.dataset.ready = "true";
  }
})();

// The page's side of the main window: it starts the engine in the state the address carries
// (state_link.js), binds the window's controls to it (controls.js), shows what the engine asked its
// owner to show, and ends the program on Close.
// Every input event runs the whole path at once, repaint included; nothing is deferred to an
// animation frame or throttled but the address, which browsers allow only so many changes.
"use strict";

(function () {
  const kImpedanceShown = 1;
  const kRefreshAsked = 2;

  const byId = (szId) => document.getElementById(szId);
  const control = (nId) => byId("c" + nId);
  const mainWindow = byId("main");
  const kBrowsers = "Please open this page in a current version of Chrome, Edge, Firefox or Safari.";

  // A problem the window goes on despite, shown above it until the next try, as text (one line to
  // each line of szText); null clears it.
  function ShowProblem(szText) {
    const message = byId("message");
    message.textContent = szText || "";
    message.hidden = !szText;
  }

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

  function CannotStart() {
    ShowMessage("Sinora could not start its engine in this browser. Please reload the page, or open it in a " +
                "current version of Chrome, Edge, Firefox or Safari.");
  }

  // The engine's WebAssembly, which the page holds as base64 text, compiled and instantiated at
  // once rather than in the background: the engine then starts as soon as this script has run,
  // before the browser first paints the page, whose first frame is so the engine's. A module
  // this size compiles lazily in a few milliseconds. Some browsers refuse to compile a module of
  // more than 4 KB on the page's own thread (a RangeError); there it is compiled in the background.
  function InstantiateEngine(imports, Receive) {
    let bytes;
    try {
      const szCode = document.querySelector('script[type="application/wasm"]').text;
      bytes = typeof Uint8Array.fromBase64 === "function" ? Uint8Array.fromBase64(szCode)
                                                          : Uint8Array.from(atob(szCode), (ch) => ch.charCodeAt(0));
    } catch {
      // The engine's promise then never settles.
      CannotStart();
      return {};
    }
    let instance;
    let module;
    try {
      module = new WebAssembly.Module(bytes);
      instance = new WebAssembly.Instance(module, imports);
    } catch (error) {
      if (!(error instanceof RangeError)) {
        CannotStart();
        return {};
      }
      WebAssembly.instantiate(bytes, imports).then((result) => Receive(result.instance, result.module), CannotStart);
      return {};
    }
    Receive(instance, module);
    return {};
  }

  createSinoraEngine({ instantiateWasm: InstantiateEngine }).then(Start, CannotStart);

  function Start(engine) {
    const text = (pText) => engine.UTF8ToString(pText);
    const announcer = Announcer(byId("results"));
    const plotDescription = byId("plot-description");
    const pictures = SinoraPictures(engine);
    const editZ = control(kResource.IDC_EDIT_Z);
    const editPhase = control(kResource.IDC_EDIT_PHASE);
    const plot = PlotView(engine, byId("plot"), () => {
      if (FollowRatio())
        AnswerEngine();
    });

    function CannotDraw() {
      ShowMessage(kModel.messages.cannotDraw + " Please close other tabs and reload the page. " + kBrowsers);
    }

    // Makes the layers again, at the layout's plot size and in the same state, and shows them.
    function Remake() {
      if (!plot.Create())
        CannotDraw();
    }

    // Makes the layers and the pictures again if the ratio is no longer theirs; not before the
    // start nor once the program has ended.
    function FollowRatio() {
      if (!plot.RatioChanged())
        return false;
      Remake();
      pictures.FollowRatio();
      return true;
    }
    // Another layout, or the column at another width, makes the layers again at the plot's new size.
    window.addEventListener("sinora-layout", () => {
      if (plot.Exists()) {
        Remake();
        AnswerEngine();
      }
    });

    // Does what the engine asked of its owner during the last call: Z, then the phase, then the
    // plot; keeps the plot's description current and, after a user's action, says what szSaid
    // (kSaid) names of the result.
    function AnswerEngine(szSaid) {
      const bRemade = FollowRatio();
      const nChanges = engine._sinora_take_changes();
      if (nChanges & kImpedanceShown) {
        // Most steps of a drag keep one or both texts.
        const szZ = text(engine._sinora_impedance_text());
        const szPhase = text(engine._sinora_phase_text());
        if (editZ.value !== szZ)
          editZ.value = szZ;
        if (editPhase.value !== szPhase)
          editPhase.value = szPhase;
      }
      if ((nChanges & kRefreshAsked) && !bRemade)
        plot.Paint();
      const szDescription = text(engine._sinora_plot_description());
      if (plotDescription.textContent !== szDescription)
        plotDescription.textContent = szDescription;
      if (szSaid === kSaid.results)
        announcer.Say(szSaid, text(engine._sinora_results_text()));
      else if (szSaid === kSaid.plot)
        announcer.Say(szSaid, szDescription);
    }

    // The address follows the state after each of the user's actions.
    const link = StateLink(engine, ShowProblem);
    const controls = Controls(engine, pictures, (szSaid) => {
      AnswerEngine(szSaid);
      link.Follow();
    });
    const about = AboutBox(byId("about"), byId("about-c" + kResource.IDOK));
    control(kResource.IDC_ABOUT).addEventListener("click", () => about.Open());

    // A page cannot close its tab: Close ends the program in the page, frees the engine's layers
    // and offers to start again, from the same state as every start.
    function OnClose() {
      link.Stop();
      plot.Destroy();
      mainWindow.hidden = true;
      byId("closed").hidden = false;
      document.title = "Sinora (closed)";
      byId("restart").focus();
    }
    control(kResource.IDCANCEL).addEventListener("click", OnClose);
    byId("restart").addEventListener("click", () => window.location.replace(link.StartAddress()));

    // The browser's Print prints a sheet of the plot, the values and the link in place of the window.
    PrintSheet(plot, link);

    const copier = PlotCopy(engine, plot, ShowProblem);
    function OnCopyPlot() {
      if (plot.Exists())
        copier.Copy();
    }
    function OnCopyLink() {
      if (plot.Exists())
        link.Copy();
    }
    const menu = WindowMenu({ copyPlot: OnCopyPlot, copyLink: OnCopyLink, close: OnClose, about: () => about.Open() });

    // The window menu opens where the mouse is right-clicked, anywhere in the window but in a
    // readout, which keeps the browser's own menu for its text; from the keyboard, under the
    // focused control.
    mainWindow.addEventListener("contextmenu", (event) => {
      if (event.target instanceof HTMLInputElement && event.target.type === "text")
        return;
      event.preventDefault();
      if (!menu.IsOpen())
        menu.Open(event.clientX, event.clientY);
    });
    mainWindow.addEventListener("keydown", (event) => {
      if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey && !event.altKey &&
                                          !event.ctrlKey && !event.metaKey)) {
        event.preventDefault();
        const rc = document.activeElement.getBoundingClientRect();
        menu.Open(rc.left, rc.bottom);
      }
    });
    // A long press on the plot opens it too, where browsers that have no menu of their own for a
    // touch (Safari) would offer none; a finger that moves is reading the plot instead.
    const kLongPress = { nMs: 600, nSlop: 10 };
    let press = null;
    const surface = plot.Surface();
    surface.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch")
        return;
      const at = { x: event.clientX, y: event.clientY };
      press = { ...at, nTimer: setTimeout(() => {
        press = null;
        menu.Open(at.x, at.y);
      }, kLongPress.nMs) };
    });
    const EndPress = () => {
      if (press)
        clearTimeout(press.nTimer);
      press = null;
    };
    surface.addEventListener("pointermove", (event) => {
      if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > kLongPress.nSlop)
        EndPress();
    });
    surface.addEventListener("pointerup", EndPress);
    surface.addEventListener("pointercancel", EndPress);

    // Ctrl+C copies the plot, as in the window, unless there is text selected to copy: wherever the
    // focus is in the page, also after a click on the page around the window, but not in the About
    // box, which stands for a window of its own.
    function HasSelection() {
      const focused = document.activeElement;
      if (focused instanceof HTMLInputElement && focused.type === "text" && focused.selectionStart !== focused.selectionEnd)
        return true;
      return window.getSelection().toString() !== "";
    }
    document.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey && event.key.toLowerCase() === "c" &&
          !(event.target instanceof Element && event.target.closest("dialog")) && !HasSelection()) {
        event.preventDefault();
        OnCopyPlot();
      }
    });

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

    // An address that the user edits, or goes back or forward to, sets the window to its state; the
    // address stays as given until the next action.
    window.addEventListener("hashchange", () => {
      if (!plot.Exists())
        return;
      link.Read();
      controls.ShowState();
      AnswerEngine(kSaid.plot);
    });

    // The state the page was opened in goes to the engine and the controls before the layers are
    // made, and so before the first paint.
    link.Read();
    controls.ShowState();
    if (!plot.Create()) {
      CannotDraw();
      return;
    }
    AnswerEngine();
    announcer.Know(kSaid.results, text(engine._sinora_results_text()));
    announcer.Know(kSaid.plot, plotDescription.textContent);
    controls.FocusFirst();
    document.documentElement.dataset.ready = "true";
  }
})();

// Starts The Cartouchery in this page: checks what the browser offers,
// downloads the program with a progress bar, and says plainly what went
// wrong, with a way to try again.
(function () {
  "use strict";
  const script = document.currentScript;
  const program = script.dataset.program;
  const programBytes = Number(script.dataset.wasmBytes) || 0;
  const element = (id) => document.getElementById(id);
  const { text, translate } = window.cartoucheryPage;
  translate();
  const windowArea = element("window");

  function megabytes(n) {
    return (n / 1e6).toFixed(1) + " MB";
  }

  // What the "Try again" button does now: nothing shown when nothing would help.
  let retry = null;
  function fail(reason, then, label = text("tryAgain")) {
    retry = then;
    element("loading").hidden = true;
    element("reason").textContent = reason;
    element("retry").hidden = !then;
    element("retry").textContent = label;
    element("failed").hidden = false;
    // A program that has ended or stopped answers nothing: its buttons
    // beneath the window and its mirror for screen readers go with it.
    for (const gone of document.querySelectorAll(".commands, .mirror")) gone.remove();
  }
  // A program that stopped cannot start again in place: the page loads anew.
  const reload = () => location.reload();

  // The program throws and catches WebAssembly's own exceptions; a browser
  // from before them (Chrome 95, Firefox 100, Safari 15.2) would stop at the
  // program's first bytes. This is the smallest module that has a try block.
  function exceptionsWork() {
    const module = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                    10, 8, 1, 6, 0, 6, 64, 25, 11, 11];
    return WebAssembly.validate(new Uint8Array(module));
  }

  function webGLWorks() {
    try {
      const canvas = document.createElement("canvas");
      return Boolean(canvas.getContext("webgl2") || canvas.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }

  // The runtime script defines createQtAppInstance; a failed one is removed
  // so that a retry asks for it again.
  let runtime = null;
  function loadRuntime() {
    if (!runtime) {
      runtime = new Promise((resolve, reject) => {
        const tag = document.createElement("script");
        tag.src = program + ".js";
        tag.onload = resolve;
        tag.onerror = () => {
          tag.remove();
          runtime = null;
          reject(new Error(text("notLoaded", { file: program + ".js" })));
        };
        document.body.appendChild(tag);
      });
    }
    return runtime;
  }

  // The program's code, compiled while it arrives (streaming compilation) and
  // counted as it travels. The build wrote the unpacked size into the page;
  // a server that compresses says in Content-Length how many bytes travel.
  // The bar shows the unpacked share that has arrived, and the text names
  // the bytes that travel only where the server said how many: it never
  // shows a total that is wrong. A retry asks the server again, past any
  // cached copy, so a half-downloaded file is not taken for the program.
  let attempts = 0;
  async function downloadProgram(progress, signal) {
    const response = await fetch(program + ".wasm", { signal, ...(attempts++ ? { cache: "reload" } : {}) });
    if (!response.ok)
      throw new Error(text("serverAnswered", { status: (response.status + " " + response.statusText).trim(),
                                              file: program + ".wasm" }));
    const encoded = Boolean(response.headers.get("Content-Encoding"));
    const travelling = Number(response.headers.get("Content-Length")) || 0;
    const unpacked = programBytes || (encoded ? 0 : travelling);
    // The bar is drawn once a frame, however many pieces arrive in between.
    let arrived = 0, frame = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        arrived += chunk.length;
        frame = frame || requestAnimationFrame(() => {
          frame = 0;
          progress(arrived, unpacked, travelling);
        });
        controller.enqueue(chunk);
      },
    }));
    const stream = new Response(counted, { headers: { "Content-Type": "application/wasm" } });
    try {
      const module = await (WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(stream)
        : stream.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
      progress(unpacked || arrived, unpacked || arrived, travelling);
      return module;
    } finally {
      // A frame still to come would draw the bar as it was.
      cancelAnimationFrame(frame);
    }
  }

  function showProgress(arrived, unpacked, travelling) {
    const bar = element("progress");
    const said = element("received");
    if (!unpacked) {
      // No total known: the bar moves on its own, the text counts what came.
      bar.removeAttribute("value");
      said.textContent = megabytes(arrived);
      return;
    }
    const share = Math.min(arrived / unpacked, 1);
    bar.max = 1;
    bar.value = share;
    said.textContent = travelling
      ? text("ofTotal", { done: megabytes(share * travelling), total: megabytes(travelling) })
      : Math.floor(share * 100) + " %";
  }

  async function start() {
    if (location.protocol === "file:") {
      fail(text("fromDisk"), null);
      return;
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
      fail(text("noWebAssembly"), null);
      return;
    }
    if (!exceptionsWork()) {
      fail(text("tooOld"), null);
      return;
    }
    element("failed").hidden = true;
    element("loading").hidden = false;
    // The WebGL check holds the page for a moment (a fifth of a second in
    // headless Chromium): the runtime script is asked for first, and
    // travels meanwhile, as the program does.
    const stop = new AbortController();
    const arriving = Promise.all([downloadProgram(showProgress, stop.signal), loadRuntime()]);
    if (!webGLWorks()) {
      // Nothing is compiled for a program that cannot start, and the page's
      // own download of it stops.
      stop.abort();
      arriving.catch(() => {});
      fail(text("noWebGL"), null);
      return;
    }
    let module;
    try {
      [module] = await arriving;
    } catch (e) {
      fail(text("notDownloaded", { reason: e.message }), start);
      return;
    }
    // Past this point a fault in the program surfaces as an uncaught error.
    addEventListener("error", (e) => fail(text("stopped", { reason: e.message }), reload),
                     { once: true });
    addEventListener("cartouchery-ended", () => fail(text("ended"), reload, text("startAgain")));
    addEventListener("cartouchery-window-painted", () => {
      windowArea.classList.add("running");
      giveKeysToProgram();
      keepForNextVisit();
    }, { once: true });
    createQtAppInstance({
      qtContainerElements: [element("screen")],
      instantiateWasm(imports, instantiated) {
        WebAssembly.instantiate(module, imports).then(
          (instance) => instantiated(instance, module),
          (e) => fail(text("notStarted", { reason: e.message }), reload));
        return {};
      },
      locateFile: (name) => name,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => fail(text("stopped", { reason: what }), reload),
    });
  }

  // The program reads the keys where its window has the focus. Qt takes the
  // pointer's press for itself, which keeps the browser from moving the
  // focus there, so a click or a tap on the window gives it the keys here;
  // so does coming back to the page through Back or Forward.
  function giveKeysToProgram() {
    const screen = element("screen");
    screen.focus({ preventScroll: true });
    screen.addEventListener("pointerdown", () => screen.focus({ preventScroll: true }), { capture: true });
    addEventListener("pageshow", () => screen.focus({ preventScroll: true }));
  }

  // What Copy put on the clipboard, said only where it is less than both
  // forms: the strip itself is never touched by a copy that failed.
  addEventListener("cartouchery-copied", (e) => {
    element("notice").textContent = { both: "", text: text("copiedText") }[e.detail] ?? text("notCopied");
  });

  // The service worker keeps this build for the next visit, offline too.
  // It is asked for once the window is painted, so the first start does not
  // wait for it. A newer build waits until the visitor takes it: the page
  // running now is never switched over half way.
  function keepForNextVisit() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("service-worker.js").then((registration) => {
      const offer = (worker) => {
        if (!worker || !navigator.serviceWorker.controller) return;
        element("update").hidden = false;
        element("take-update").onclick = () => worker.postMessage("take-over");
      };
      const whenInstalled = (worker) => worker && worker.addEventListener("statechange", () => {
        if (worker.state === "installed") offer(worker);
      });
      offer(registration.waiting);
      whenInstalled(registration.installing);
      registration.addEventListener("updatefound", () => whenInstalled(registration.installing));
    }, (e) => console.warn("The page cannot be kept for offline use: " + e.message));
    let reloading = false;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (reloading || element("update").hidden) return;
      reloading = true;
      location.reload();
    });
  }

  element("retry").addEventListener("click", () => retry && retry());
  start();
})();

// The page around the game: a loading bar while the game and its assets
// arrive, the saved progress brought in from the browser's storage before the
// game starts and written back whenever the game stores something and when
// the page is hidden, and sound started on the first touch (browsers keep it
// off until the player touches the page).
"use strict";
(function () {
  const DATA = "/youhe";  // the game's data folder (saves, preferences, log)
  const bar = document.querySelector("#bar > div");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");
  let totalDeps = 0;

  function show(fraction, text) {
    bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    if (text !== undefined) status.textContent = text;
  }

  // Writes the data folder to the browser's storage. Writes are queued so two
  // never overlap; a sync asked for while one runs starts when it ends.
  let syncing = false, again = false;
  function sync() {
    if (!window.FS || !FS.syncfs) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("youhe: saving to the browser's storage failed", err);
      if (again) { again = false; sync(); }
    });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: ["--data-dir", DATA],
    preRun: [function () {
      // The folder is the player's own: not writable by anyone else.
      // (a mount point takes the file system's own mode, so it is set again
      // once mounted and once the stored copy is read in)
      FS.mkdir(DATA, 0o700);
      FS.mount(IDBFS, {}, DATA);
      FS.chmod(DATA, 0o700);
      Module.addRunDependency("youhe-storage");
      FS.syncfs(true, function (err) {
        if (err) console.warn("youhe: reading the browser's storage failed", err);
        FS.chmod(DATA, 0o700);
        Module.removeRunDependency("youhe-storage");
      });
    }],
    postRun: [function () { loading.classList.add("gone"); }],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    setStatus: function (t) {
      // emscripten reports "Downloading data... (12/345)"
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(t || "");
      if (m) show(Number(m[1]) / Number(m[2]), "正在载入");
      else if (!t) show(1, "");
    },
    monitorRunDependencies: function (left) {
      totalDeps = Math.max(totalDeps, left);
      if (totalDeps) show((totalDeps - left) / totalDeps);
    },
    // Called by the game after every frame in which it stored something.
    youheSync: sync,
  };

  document.addEventListener("visibilitychange", function () { if (document.hidden) sync(); });
  window.addEventListener("pagehide", sync);

  // The first touch (or click) starts sound; SDL's audio context waits for it.
  function resume() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  ["touchstart", "touchend", "mousedown", "keydown"].forEach(function (e) {
    document.addEventListener(e, resume, { capture: true, passive: true });
  });
  window.addEventListener("contextmenu", function (e) { e.preventDefault(); });
})();

// What the browser needs around the game, run before it starts: the baked assets' folder, the
// saves in the browser's own storage, sound after the first touch, full screen on a phone, and a
// last frame when the page is hidden.
(function () {
  // The game's folder for saves, profile and settings (SDL's per-user folder in the browser).
  var SAVES = '/libsdl';
  var syncing = false, again = false, soon = false;

  // Writes the saves' folder to IndexedDB. Syncs do not overlap: one asked for while another
  // runs starts when it ends, so the last state always lands.
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('tavrenhold: the saves could not be written to the browser\'s storage (' + error + ')');
      if (again) { again = false; persist(); }
    });
  }
  // The same once the game's frame is over, so that the files one frame writes together (a
  // battle's save and the profile's two) go to storage in one sync.
  function persistSoon() {
    if (soon) return;
    soon = true;
    Promise.resolve().then(function () { soon = false; persist(); });
  }
  Module['persistSaves'] = persistSoon;
  // Whether some save is not yet in storage (for the tests, which wait for it).
  Module['savesPending'] = function () { return soon || syncing || again; };

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    ENV['TAVRENHOLD_ASSETS'] = '/assets';
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    // The game starts once the saves of earlier visits are back in their folder.
    addRunDependency('tavrenhold-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('tavrenhold: no saves from the browser\'s storage (' + error + '); this visit\'s are kept in memory');
      removeRunDependency('tavrenhold-saves');
    });
    // Every save is written to a temporary file and renamed over the old one; the rename is
    // the moment the new save is whole, so that is when it goes to storage.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename(from, to);
      if (String(to).indexOf(SAVES + '/') === 0) persistSoon();
      return result;
    };
  });

  // Browsers start sound only from a tap, click or key; SDL opens its audio before any.
  function resumeAudio() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (context && context.state !== 'running') context.resume().catch(function () {});
  }
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  // Full screen and upright on a phone; both need a tap and may be refused, which is no error.
  Module['enterFullScreen'] = function () {
    resumeAudio();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    var page = document.documentElement;
    var request = page.requestFullscreen || page.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(page, { navigationUI: 'hide' })).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
    }).catch(function () {});
  };

  // Called by the game after its first frame.
  Module['gameStarted'] = function () {
    Module['firstFrameMs'] = performance.now();
    // A hidden page gets no more frames. One more frame now lets the game react as to a phone
    // going to the background (a battle pauses and saves); then the saves go to storage. These
    // listeners come after SDL's, so its hidden event is already waiting for that frame.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState !== 'hidden') return;
      if (Module['_tavrenhold_frame_now']) Module['_tavrenhold_frame_now']();
      persistSoon();
    });
    window.addEventListener('pagehide', persistSoon);
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  };
})();

// Inside towerpop.js, before the game: the player's data folder on the browser's storage, and
// the page's life as the game sees it (hidden or shown, closed, the back gesture).
//
// The data folder /data lives in memory and is copied to IndexedDB: read back before the game's
// first frame; written back after the store commits (at most once a second), and at once when the
// page is hidden or goes away, so closing the tab right after a purchase keeps it. The mount
// is emscripten's IDBFS, which reads the folder back; the copies are put here directly.

const saves = {
  timer: null, // a copy waiting for its second
  last: -Infinity, // when the last copy was made

  // After each commit of the settings store or any other file of the folder: at once when the
  // last copy is a second old, else when it is.
  request() {
    if (this.timer !== null) return;
    const wait = 1000 - (performance.now() - this.last);
    if (wait <= 0) this.copy();
    else this.timer = setTimeout(() => this.copy(), wait);
  },

  // Now: the page is hidden, or going away.
  flush() {
    this.copy();
  },

  // Every file of the folder is put in one transaction made and committed inside this call. A
  // copy by FS.syncfs would first read what IndexedDB holds, and a closing page may be gone
  // before that answer comes; put requests made before the page goes are carried out. The
  // files are small (the store and the sign-in state), and the game deletes none of them.
  copy() {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.last = performance.now();
    const db = IDBFS.dbs['/data'];
    if (!db) return;
    try {
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      transaction.onerror = () => console.error(`[error] the saves could not be written to the browser's storage: ${transaction.error}`);
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      for (const name of FS.readdir('/data')) {
        if (name === '.' || name === '..') continue;
        const path = `/data/${name}`;
        IDBFS.loadLocalEntry(path, (error, entry) => {
          if (!error) IDBFS.storeRemoteEntry(store, path, entry, () => {});
        });
      }
      if (transaction.commit) transaction.commit();
    } catch (e) {
      console.error(`[error] the saves could not be written to the browser's storage: ${e}`);
    }
  },
};
Module.saves = saves;

Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saves');
  FS.syncfs(true, (error) => {
    if (error) console.error(`[error] the saves could not be read from the browser's storage: ${error}`);
    removeRunDependency('saves');
  });
});

// For the page's tests and for support, read-only: the record's value under a key ("int 5",
// "string text", "" when absent), and the mean time of the frame function over the last frames.
Module.record = (key) => Module.ccall('towerpop_record', 'string', ['string'], [key]);
Module.frameMeanMs = () => Module._towerpop_frame_mean_ms();
// The same for an object of the scene, by its path: whether it is active (true, false, or null
// when there is none), and where a finger touches it on the reference screen ([x, y], or null).
Module.active = (path) => [null, false, true][Module.ccall('towerpop_active', 'number', ['string'], [path]) + 1];
Module.centerOf = (path) => {
  const at = Module.ccall('towerpop_center', 'string', ['string'], [path]);
  return at ? at.split(' ').map(Number) : null;
};

// The game learns of the page through these, once it runs.
function towerpopCall(name, ...args) {
  if (runtimeInitialized && Module[name]) Module[name](...args);
}

document.addEventListener('visibilitychange', () => {
  try {
    towerpopCall('_towerpop_visibility', document.hidden ? 0 : 1);
  } finally {
    if (document.hidden) saves.flush();
  }
});
window.addEventListener('pagehide', () => {
  try {
    towerpopCall('_towerpop_visibility', 0);
  } finally {
    saves.flush();
  }
});

// The browser's back gesture is the game's back key: an entry of our own in the history takes
// it, and is put back each time. After a quit the page lets the browser go back again.
history.pushState({ towerpop: 'back' }, '');
window.addEventListener('popstate', () => {
  if (Module.quitted) return;
  towerpopCall('_towerpop_back');
  history.pushState({ towerpop: 'back' }, '');
});

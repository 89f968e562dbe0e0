// Inside towerpop.js, before the game: the player's data folder on the browser's storage, and
// the page's life as the game sees it (hidden or shown, closed, the back gesture).
//
// The data folder /data lives in memory and is copied to IndexedDB: read back before the game's
// first frame; written back after the store commits (at most once a second), and at once when the
// page is hidden or closed, so closing the tab right after a purchase keeps it.

const saves = {
  timer: null, // a copy waiting for its second
  running: false, // a copy under way
  again: false, // a commit came during it
  last: 0, // when the last copy began

  // After each commit of the settings store or any other file of the folder.
  request() {
    if (this.timer !== null) return;
    if (this.running) {
      this.again = true;
      return;
    }
    const wait = Math.max(0, 1000 - (performance.now() - this.last));
    this.timer = setTimeout(() => {
      this.timer = null;
      this.copy();
    }, wait);
  },

  // Now, whatever is under way: the page may be gone before a queued copy would start.
  flush() {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.copy();
  },

  copy() {
    this.running = true;
    this.again = false;
    this.last = performance.now();
    FS.syncfs(false, (error) => {
      this.running = false;
      if (error) console.error(`[error] the saves could not be written to the browser's storage: ${error}`);
      if (this.again) this.request();
    });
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

// The game learns of the page through these, once it runs.
function towerpopCall(name, ...args) {
  if (runtimeInitialized && Module[name]) Module[name](...args);
}

document.addEventListener('visibilitychange', () => {
  towerpopCall('_towerpop_visibility', document.hidden ? 0 : 1);
  if (document.hidden) saves.flush();
});
window.addEventListener('pagehide', () => {
  towerpopCall('_towerpop_visibility', 0);
  saves.flush();
});

// The browser's back gesture is the game's back key: an entry of our own in the history takes
// it, and is put back each time. After a quit the page lets the browser go back again.
history.pushState({ towerpop: 'back' }, '');
window.addEventListener('popstate', () => {
  if (Module.quitted) return;
  towerpopCall('_towerpop_back');
  history.pushState({ towerpop: 'back' }, '');
});

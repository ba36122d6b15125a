// The test hook, active with "?test" in the address: a test drives the game with the
// desktop driver's script language on the virtual clock and reads back what it printed.
(function() {
  if (!new URLSearchParams(location.search).has('test')) return;
  var started = new Promise(function(resolve) {
    Module.postRun = [resolve];
  });
  function picturesUnder(dir, out) {
    Module.FS.readdir(dir).forEach(function(name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (Module.FS.isDir(Module.FS.stat(path).mode)) picturesUnder(path, out);
      else if (name.endsWith('.svg')) out.push(path);
    });
    return out;
  }
  window.qbTest = {
    // Resolves once the game runs, the fonts are in and every picture is decoded.
    ready: function() {
      return started.then(function() { return document.fonts ? document.fonts.ready : null; })
        .then(function() {
          return Promise.all(picturesUnder('/assets/pictures', []).map(function(p) {
            return Module.qbCanvas.whenDecoded(p);
          }));
        });
    },
    run: function(script) {
      return JSON.parse(Module.ccall('qb_run_script', 'string', ['string'], [script]));
    },
    readFile: function(path) {
      var bytes = Module.FS.readFile(path);
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    // What the browser does when the page goes out of sight (a headless page never does).
    setHidden: function(hidden) {
      Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    },
  };
})();

// The test hook, active with "?test" in the address: a test drives the game with the
// desktop driver's script language on the virtual clock and reads back what it printed.
(function() {
  if (!new URLSearchParams(location.search).has('test')) return;
  var started = new Promise(function(resolve) {
    Module.postRun = [resolve];
  });
  window.qbTest = {
    // Resolves once the game runs with all its pictures and the fonts are in.
    ready: function() {
      return started.then(function() { return Module.qbPicturesReady; })
        .then(function() { return document.fonts ? document.fonts.ready : null; });
    },
    // Runs a driver script; resolves to {ok, error, output}. A picture with words waits for
    // its faces, so before each shot the script waits until the screen's are ready.
    run: function(script) {
      var chunks = [], current = [];
      script.split('\n').forEach(function(line) {
        if (/^\s*shot\s/.test(line)) {
          chunks.push(current.join('\n'));
          current = [];
          chunks.push(line);
        } else {
          current.push(line);
        }
      });
      chunks.push(current.join('\n'));
      var answer = { ok: true, error: '', output: '' };
      var step = function(i) {
        if (i >= chunks.length || !answer.ok) return Promise.resolve(answer);
        var isShot = /^\s*shot\s/.test(chunks[i]);
        var ready = function() {
          if (!isShot || Module.ccall('qb_shot_ready', 'number', [], [])) return Promise.resolve();
          return Module.qbCanvas.allReady().then(ready);
        };
        return ready().then(function() {
          var part = JSON.parse(Module.ccall('qb_run_script', 'string', ['string'], [chunks[i]]));
          answer.ok = part.ok;
          answer.error = part.error;
          answer.output += part.output;
          return step(i + 1);
        });
      };
      return step(0);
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

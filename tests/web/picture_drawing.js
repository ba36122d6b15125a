// Run in the game's page by picture_drawing_test.py: each SVG in the game's files drawn at
// twice its size twice, by the game's own drawing (Module.qbSvg, and Module.qbCanvas for a
// picture faded) and by the browser's SVG decoding, both on transparent canvases at an
// alpha, and their pixels compared.
window.qbPictureDrawing = (function() {
  var SCALE = 2;

  function svgFiles(dir) {
    var found = [];
    Module.FS.readdir(dir).forEach(function(name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (Module.FS.isDir(Module.FS.stat(path).mode)) found = found.concat(svgFiles(path));
      else if (/\.svg$/.test(name)) found.push(path);
    });
    return found.sort();
  }

  function canvasOf(w, h) {
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    return canvas;
  }

  function ours(picture, w, h, alpha) {
    var canvas = canvasOf(w, h);
    return Promise.all(picture.fonts.map(function(font) { return document.fonts.load(font); })).then(function() {
      Module.qbCanvas.drawPicture(canvas.getContext('2d'), { picture: picture }, w, h, alpha, 1, 1);
      return canvas;
    });
  }

  function browsers(bytes, w, h, alpha) {
    var canvas = canvasOf(w, h);
    var url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    var image = new Image();
    image.src = url;
    return image.decode().then(function() {
      var ctx = canvas.getContext('2d');
      ctx.globalAlpha = alpha;
      ctx.drawImage(image, 0, 0, w, h);
      URL.revokeObjectURL(url);
      return canvas;
    });
  }

  // Both drawings of one picture: {path, width, height, ours, browsers} or {path, error}.
  function drawBoth(path, alpha) {
    var bytes = Module.FS.readFile(path);
    var picture;
    try {
      picture = Module.qbSvg.compile(new TextDecoder().decode(bytes));
    } catch (e) {
      return Promise.resolve({ path: path, error: String(e) });
    }
    var w = Math.round(picture.width * SCALE), h = Math.round(picture.height * SCALE);
    return Promise.all([ours(picture, w, h, alpha), browsers(bytes, w, h, alpha)]).then(function(both) {
      return { path: path, width: w, height: h, ours: both[0], browsers: both[1] };
    }, function(e) {
      return { path: path, error: 'not drawn: ' + e };
    });
  }

  // Each 2 x 2 block of the canvas's pixels as one: the mean of its red, green and blue
  // weighed by alpha (a colour under nearly nothing shows nearly nothing), and of its
  // alpha. Texts and curves are antialiased a little differently by the two drawings, a
  // pixel's worth at their edges; the mean of a block evens that out, not a real change.
  function blocks(canvas) {
    var w = canvas.width >> 1, h = canvas.height >> 1;
    var d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    var out = new Float32Array(w * h * 4);
    for (var y = 0; y < 2 * h; y++) {
      for (var x = 0; x < 2 * w; x++) {
        var i = (y * canvas.width + x) * 4, o = ((y >> 1) * w + (x >> 1)) * 4, alpha = d[i + 3] / 255;
        out[o] += d[i] * alpha / 4;
        out[o + 1] += d[i + 1] * alpha / 4;
        out[o + 2] += d[i + 2] * alpha / 4;
        out[o + 3] += d[i + 3] / 4;
      }
    }
    return out;
  }

  // For each block, whether a channel differs by more than `levels`.
  function differing(drawn, levels) {
    var a = blocks(drawn.ours), b = blocks(drawn.browsers);
    var off = new Uint8Array(a.length / 4);
    for (var i = 0; i < a.length; i += 4) {
      off[i / 4] = Math.abs(a[i] - b[i]) > levels || Math.abs(a[i + 1] - b[i + 1]) > levels ||
                   Math.abs(a[i + 2] - b[i + 2]) > levels || Math.abs(a[i + 3] - b[i + 3]) > levels;
    }
    return off;
  }

  function shareDiffering(drawn, levels) {
    var off = differing(drawn, levels), count = 0;
    for (var i = 0; i < off.length; i++) count += off[i];
    return off.length ? count / off.length : 0;
  }

  return {
    // [{path, width, height, share}] for every picture, or {path, error} where it failed.
    compare: function(levels, alpha) {
      var results = [];
      var next = function(paths, i) {
        if (i >= paths.length) return Promise.resolve(results);
        return drawBoth(paths[i], alpha).then(function(drawn) {
          results.push(drawn.error ? drawn : { path: drawn.path, width: drawn.width, height: drawn.height,
                                               share: shareDiffering(drawn, levels) });
          return next(paths, i + 1);
        });
      };
      return next(svgFiles('/assets'), 0);
    },
    // A PNG (data address) for a person: ours, the browser's, and the differing pixels in
    // red over a faint copy of the browser's, side by side on a chequered ground.
    sideBySide: function(path, levels, alpha) {
      return drawBoth(path, alpha).then(function(drawn) {
        if (drawn.error) return null;
        var w = drawn.width, h = drawn.height, gap = 8;
        var sheet = canvasOf(3 * w + 2 * gap, h), ctx = sheet.getContext('2d');
        for (var x = 0; x < sheet.width; x += 16) {
          for (var y = 0; y < h; y += 16) {
            ctx.fillStyle = (x + y) % 32 ? '#9a9a9a' : '#bdbdbd';
            ctx.fillRect(x, y, 16, 16);
          }
        }
        ctx.drawImage(drawn.ours, 0, 0);
        ctx.drawImage(drawn.browsers, w + gap, 0);
        ctx.globalAlpha = 0.3;
        ctx.drawImage(drawn.browsers, 2 * (w + gap), 0);
        ctx.globalAlpha = 1;
        var off = differing(drawn, levels), across = w >> 1;
        ctx.fillStyle = '#ff0000';
        for (var i = 0; i < off.length; i++) {
          if (off[i]) ctx.fillRect(2 * (w + gap) + 2 * (i % across), 2 * Math.floor(i / across), 2, 2);
        }
        return sheet.toDataURL('image/png');
      });
    },
  };
})();

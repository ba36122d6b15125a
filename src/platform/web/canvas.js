// Canvas 2D drawing and Web Audio for the web backend (canvas_renderer.cpp, web_sound.cpp).
mergeInto(LibraryManager.library, {
  // Library objects are copied into the page as text: maps and sets are made here.
  $QBC__postset: 'QBC.images = new Map(); QBC.rasters = new Map(); Module["qbCanvas"] = QBC;',
  $QBC: {
    ctx: null,
    sx: 1,
    sy: 1,
    missing: 0,
    shotCanvas: null,
    layers: [],
    pool: [],
    images: null,
    // Bitmaps of pictures per scale, least recently drawn first; the budget bounds memory
    // on high-density screens.
    rasters: null,
    rasterBytes: 0,
    rasterBudget: 96 * 1024 * 1024,
    onPictureReady: null,
    screenCanvas: function() { return document.getElementById('game'); },
    image: function(path) {
      var entry = QBC.images.get(path);
      if (entry) return entry;
      entry = { el: new Image(), ready: false, failed: false, waiters: [] };
      QBC.images.set(path, entry);
      var settle = function(ok) {
        entry.ready = ok;
        entry.failed = !ok;
        if (!ok) console.warn('cannot decode picture ' + path);
        entry.waiters.forEach(function(w) { w(); });
        entry.waiters = [];
        if (QBC.onPictureReady) QBC.onPictureReady();
      };
      var data;
      try {
        data = FS.readFile(path);
      } catch (e) {
        settle(false);
        return entry;
      }
      var url = URL.createObjectURL(new Blob([data], { type: 'image/svg+xml' }));
      entry.el.onload = function() { URL.revokeObjectURL(url); settle(true); };
      entry.el.onerror = function() { URL.revokeObjectURL(url); settle(false); };
      entry.el.src = url;
      return entry;
    },
    // Resolves once the picture is decoded (or known to be broken).
    whenDecoded: function(path) {
      var entry = QBC.image(path);
      if (entry.ready || entry.failed) return Promise.resolve();
      return new Promise(function(resolve) { entry.waiters.push(resolve); });
    },
    // Resolves once every picture asked for so far is decoded (or known to be broken).
    allDecoded: function() {
      var waits = [];
      QBC.images.forEach(function(entry, path) { waits.push(QBC.whenDecoded(path)); });
      return Promise.all(waits);
    },
    raster: function(path, w, h) {
      var key = path + '@' + QBC.sx + ',' + QBC.sy;
      var found = QBC.rasters.get(key);
      if (found) {
        QBC.rasters.delete(key);
        QBC.rasters.set(key, found);
        return found;
      }
      var entry = QBC.image(path);
      if (entry.failed) return 'failed';
      if (!entry.ready) return null;
      var canvas = document.createElement('canvas');
      canvas.width = Math.max(1, Math.ceil(w * QBC.sx));
      canvas.height = Math.max(1, Math.ceil(h * QBC.sy));
      canvas.getContext('2d').drawImage(entry.el, 0, 0, w * QBC.sx, h * QBC.sy);
      canvas.qbBytes = canvas.width * canvas.height * 4;
      QBC.rasters.set(key, canvas);
      QBC.rasterBytes += canvas.qbBytes;
      var keys = QBC.rasters.keys();
      while (QBC.rasterBytes > QBC.rasterBudget) {
        var oldKey = keys.next().value;
        var old = QBC.rasters.get(oldKey);
        if (old === canvas) break;
        QBC.rasters.delete(oldKey);
        QBC.rasterBytes -= old.qbBytes;
      }
      return canvas;
    },
    rgba: function(colour, alpha) {
      return 'rgba(' + ((colour >> 16) & 255) + ',' + ((colour >> 8) & 255) + ',' + (colour & 255) + ',' + alpha + ')';
    },
    // Words wrapped to the width as pango does; a word longer than a line stands alone.
    wrap: function(ctx, text, width) {
      var lines = [];
      text.split('\n').forEach(function(paragraph) {
        var line = '';
        paragraph.split(' ').forEach(function(word) {
          var tried = line ? line + ' ' + word : word;
          if (line && ctx.measureText(tried).width > width) {
            lines.push(line);
            line = word;
          } else {
            line = tried;
          }
        });
        lines.push(line);
      });
      return lines;
    },
  },

  qb_canvas_width__deps: ['$QBC'],
  qb_canvas_width: function() { return QBC.screenCanvas().width; },
  qb_canvas_height__deps: ['$QBC'],
  qb_canvas_height: function() { return QBC.screenCanvas().height; },

  qb_frame_begin__deps: ['$QBC'],
  qb_frame_begin: function(target, sx, sy) {
    var canvas;
    if (target === 1) {
      canvas = QBC.shotCanvas || (QBC.shotCanvas = document.createElement('canvas'));
      canvas.width = Math.round(480 * sx);
      canvas.height = Math.round(800 * sy);
    } else {
      canvas = QBC.screenCanvas();
    }
    QBC.sx = sx;
    QBC.sy = sy;
    QBC.missing = 0;
    QBC.layers = [];
    var ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
    QBC.ctx = ctx;
  },
  qb_frame_end__deps: ['$QBC'],
  qb_frame_end: function() { return QBC.missing === 0 ? 1 : 0; },

  qb_save__deps: ['$QBC'],
  qb_save: function() { QBC.ctx.save(); },
  qb_restore__deps: ['$QBC'],
  qb_restore: function() { QBC.ctx.restore(); },
  qb_transform__deps: ['$QBC'],
  qb_transform: function(a, b, c, d, e, f) { QBC.ctx.transform(a, b, c, d, e, f); },
  qb_clip_rect__deps: ['$QBC'],
  qb_clip_rect: function(x, y, w, h) {
    QBC.ctx.beginPath();
    QBC.ctx.rect(x, y, w, h);
    QBC.ctx.clip();
  },
  qb_clip_circle__deps: ['$QBC'],
  qb_clip_circle: function(cx, cy, r) {
    QBC.ctx.beginPath();
    QBC.ctx.arc(cx, cy, r, 0, 2 * Math.PI);
    QBC.ctx.clip();
  },

  qb_picture__deps: ['$QBC'],
  qb_picture: function(pathPtr, w, h, alpha) {
    var raster = QBC.raster(UTF8ToString(pathPtr), w, h);
    if (raster === 'failed') return;
    if (!raster) {
      QBC.missing++;
      return;
    }
    var ctx = QBC.ctx;
    var m = ctx.getTransform();
    ctx.save();
    ctx.globalAlpha = alpha;
    // The bitmap already carries the device scale: undo it here.
    var plain = Math.abs(m.b) < 1e-9 && Math.abs(m.c) < 1e-9 && Math.abs(m.a - QBC.sx) < 1e-6 &&
                Math.abs(m.d - QBC.sy) < 1e-6;
    if (plain) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(raster, Math.round(m.e), Math.round(m.f));
    } else {
      ctx.scale(1 / QBC.sx, 1 / QBC.sy);
      ctx.drawImage(raster, 0, 0);
    }
    ctx.restore();
  },

  qb_text__deps: ['$QBC'],
  qb_text: function(textPtr, fontPtr, sizePx, colour, alpha, width, height, align) {
    var ctx = QBC.ctx;
    ctx.save();
    ctx.font = UTF8ToString(fontPtr).replace('%PX%', sizePx.toFixed(2));
    ctx.fillStyle = QBC.rgba(colour, 1);
    ctx.globalAlpha = alpha;
    ctx.textBaseline = 'alphabetic';
    var lines = QBC.wrap(ctx, UTF8ToString(textPtr), width);
    // DejaVu Sans: ascent 0.928 and line height 1.164 of the size.
    var lineHeight = sizePx * 1.164;
    var top = Math.max(0, (height - lines.length * lineHeight) / 2);
    lines.forEach(function(line, i) {
      var w = ctx.measureText(line).width;
      var x = align === 1 ? (width - w) / 2 : align === 2 ? width - w : 0;
      ctx.fillText(line, x, top + sizePx * 0.928 + i * lineHeight);
    });
    ctx.restore();
  },

  qb_group_begin__deps: ['$QBC'],
  qb_group_begin: function() {
    var parent = QBC.ctx;
    var layer = QBC.pool.pop() || document.createElement('canvas');
    if (layer.width !== parent.canvas.width || layer.height !== parent.canvas.height) {
      layer.width = parent.canvas.width;
      layer.height = parent.canvas.height;
    }
    var ctx = layer.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, layer.width, layer.height);
    ctx.setTransform(parent.getTransform());
    QBC.layers.push({ layer: layer, parent: parent });
    QBC.ctx = ctx;
  },
  qb_group_end__deps: ['$QBC'],
  qb_group_end: function(alpha) {
    var top = QBC.layers.pop();
    var ctx = top.parent;
    QBC.ctx = ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.drawImage(top.layer, 0, 0);
    ctx.restore();
    QBC.pool.push(top.layer);
  },
  // The layer's silhouette blurred in the glow colour under it: the halo.
  qb_glow_end__deps: ['$QBC'],
  qb_glow_end: function(colour, glowAlpha, radius, alpha) {
    var top = QBC.layers.pop();
    var ctx = top.parent;
    QBC.ctx = ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.shadowColor = QBC.rgba(colour, Math.min(1, glowAlpha));
    ctx.shadowBlur = radius * Math.max(QBC.sx, QBC.sy);
    ctx.drawImage(top.layer, 0, 0);
    ctx.drawImage(top.layer, 0, 0);
    ctx.restore();
    QBC.pool.push(top.layer);
  },

  qb_shot_save__deps: ['$QBC'],
  qb_shot_save: function(filePtr) {
    try {
      var url = QBC.shotCanvas.toDataURL('image/png');
      var bytes = Uint8Array.from(atob(url.slice(url.indexOf(',') + 1)), function(c) { return c.charCodeAt(0); });
      FS.writeFile(UTF8ToString(filePtr), bytes);
      return 1;
    } catch (e) {
      console.warn('shot: ' + e);
      return 0;
    }
  },
});

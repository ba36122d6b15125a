// Canvas 2D drawing and Web Audio for the web backend (canvas_renderer.cpp, web_sound.cpp).
mergeInto(LibraryManager.library, {
  // Library objects are copied into the page as text: maps and sets are made here.
  $QBC__deps: ['$QBSvg'],
  $QBC__postset: 'QBC.images = new Map(); QBC.bitmaps = new Map(); QBC.unreadable = new Set(); ' +
                 'QBC.shown = new Set(); QBC.shownBefore = new Set(); ' +
                 'Module["qbCanvas"] = QBC;',
  $QBC: {
    ctx: null,
    sx: 1,
    sy: 1,
    missing: 0,
    clipped: false,
    shotCanvas: null,
    measureCtx: null,
    layers: [],
    pool: [],
    // Pictures read into their drawing steps (svg_draw.js), least recently used first,
    // some 12 KiB each with their paths. The cap holds a few rooms' worth: reading one
    // again takes a twentieth of a millisecond and leaves some 5 KiB for the collector,
    // where keeping all of the some 300 the game shows held 2-3 MiB more after a game.
    images: null,
    imageCap: 128,
    nearestTaking: 12,  // the look ahead's nearest, which may take the room of pictures wanted less
    shown: null,  // the paths of the pictures the screen shows now
    shownBefore: null,  // and of those it showed before the last change
    // Pictures are drawn from their steps: a room takes a few milliseconds at a phone's
    // scale. Bitmaps are kept only where a picture is drawn whole to be copied: a coarse
    // one (its small bitmap is its look), and the part of one that the painted boxes cut
    // (see uncut in canvas_renderer.cpp), as the room under the clock at each tick. By
    // key, least recently drawn first, within a quarter of the canvas's pixels.
    bitmaps: null,
    bitmapBytes: 0,
    frame: 0,  // screen frames begun: the bitmaps a frame draws carry its number
    boxes: [],  // the canvas-pixel boxes the frame paints, [x0, y0, x1, y1] each
    // How a picture is placed (`Placing` in canvas_renderer.cpp), besides turned or scaled
    // (0): at the device scale with a clip cutting it, or at the device scale whole.
    PLAIN_CUT: 1,
    PLAIN_WHOLE: 2,
    // The drawing context's transform, followed here as the game sets it (asking the
    // context for it makes an object for the collector at every picture of every frame):
    // one matrix per level of saving, made once and written over; `m` is the current one.
    m: null,
    levels: [],
    level: 0,
    // Makes the next level current, a copy of this one, and gives it.
    deeper: function() {
      var from = QBC.m;
      QBC.level++;
      var to = QBC.levels[QBC.level] || (QBC.levels[QBC.level] = new Float64Array(6));
      if (from) to.set(from);
      QBC.m = to;
      return to;
    },
    unreadable: null,  // pictures whose file could not be read, each warned about once
    reads: 0,  // pictures read, for the figures
    ahead: 0,  // looks ahead begun: the pictures one reads carry its number
    onPictureReady: null,
    screenCanvas: function() { return document.getElementById('game'); },
    // A canvas's pixels go at once, not when the collector comes by.
    free: function(canvas) {
      canvas.width = 0;
      canvas.height = 0;
    },
    image: function(path) {
      var entry = QBC.images.get(path);
      if (entry) {
        QBC.images.delete(path);
        QBC.images.set(path, entry);
        return entry;
      }
      QBC.reads++;
      entry = { picture: null, ready: false, failed: false, wanted: false, waiters: [], ahead: -1, rank: 0 };
      QBC.images.set(path, entry);
      QBC.trimImages(-1);
      var settle = function(ok, why) {
        entry.ready = ok;
        entry.failed = !ok;
        if (!ok) console.warn('cannot draw picture ' + path + ': ' + why);
        entry.waiters.forEach(function(w) { w(); });
        entry.waiters = [];
        // Only a frame that waits for it is drawn again, not one read ahead of need.
        if (entry.wanted && QBC.onPictureReady) QBC.onPictureReady();
        entry.wanted = false;
      };
      var data;
      try {
        data = FS.readFile(path);
      } catch (e) {
        // Not there (yet: pictures may come in a later package): asked for again next time.
        QBC.images.delete(path);
        if (!QBC.unreadable.has(path)) console.warn('cannot read picture ' + path);
        QBC.unreadable.add(path);
        entry.failed = true;
        entry.waiters.forEach(function(w) { w(); });
        entry.waiters = [];
        return entry;
      }
      try {
        entry.picture = QBSvg.compile(new TextDecoder().decode(data));
      } catch (e) {
        settle(false, e.message);
        return entry;
      }
      if (entry.picture.unknown.length) console.warn('picture ' + path + ' has parts not drawn: ' + entry.picture.unknown.join(', '));
      // Words drawn before their face has come would show a stand-in face.
      var fonts = entry.picture.fonts.filter(function(font) { return QBC.fontsLoaded[font] !== true; });
      if (!fonts.length) {
        entry.ready = true;
        return entry;
      }
      Promise.all(fonts.map(QBC.loadFont)).then(function() { settle(true); });
      return entry;
    },
    // Lets go of read pictures over the cap, the least wanted first: what neither the
    // screen shows nor the current look ahead listed, least recently used first; then the
    // look ahead's own from the furthest, down to those further than `nearest`; then what
    // the screen showed before its last change; never what it shows. Packed in the look
    // ahead's order, its nearest are its oldest: by age alone they would go first. False
    // when `room` more do not fit.
    trimImages: function(nearest, room) {
      var over = QBC.images.size + (room || 0) - QBC.imageCap;
      if (over <= 0) return true;
      var idle = [], listed = [];
      // What the screen showed before is a tap back away, nearer than anything listed.
      var wantOf = function(entry, path) {
        return QBC.shownBefore.has(path) ? -0.5 : entry.ahead === QBC.ahead ? entry.rank : Infinity;
      };
      QBC.images.forEach(function(entry, path) {
        if (QBC.shown.has(path) || !(entry.ready || entry.failed)) return;
        var want = wantOf(entry, path);
        if (want === Infinity) idle.push(path);
        else if (want > nearest) listed.push({ path: path, want: want });
      });
      listed.sort(function(a, b) { return b.want - a.want; });
      var going = idle.concat(listed.map(function(l) { return l.path; })).slice(0, over);
      going.forEach(function(path) { QBC.dropImage(path); });
      return going.length >= over;
    },
    // Faces by font: true once loaded (or known to be missing: the stand-in is drawn), else
    // the promise of that. The browser's own check counts a face installed on the system
    // as there, where the canvas still waits for the page's own.
    fontsLoaded: {},
    loadFont: function(font) {
      var known = QBC.fontsLoaded[font];
      if (known === true) return Promise.resolve();
      if (known) return known;
      var done = function() { QBC.fontsLoaded[font] = true; };
      return (QBC.fontsLoaded[font] = (document.fonts ? document.fonts.load(font) : Promise.resolve()).then(done, done));
    },
    // A picture let go of wakes no frame when its faces come.
    dropImage: function(path) {
      QBC.images.get(path).wanted = false;
      QBC.images.delete(path);
    },
    // Reads a picture ahead of need, `rank` in the look ahead's list (nearest 0), in the
    // room of pictures wanted less.
    readAhead: function(path, rank) {
      // Only the nearest take others' room: each reading let go of is garbage for the
      // browser's collector, so the further ones use free room only.
      var entry = QBC.images.get(path);
      if (!entry && !(rank < QBC.nearestTaking ? QBC.trimImages(rank, 1) : QBC.images.size < QBC.imageCap)) return false;
      entry = QBC.image(path);
      if (entry.ahead !== QBC.ahead || entry.rank > rank) {
        entry.ahead = QBC.ahead;
        entry.rank = rank;
      }
      return true;
    },
    // Resolves once every picture asked for so far is ready (or known to be broken).
    allReady: function() {
      var waits = [];
      QBC.images.forEach(function(entry, path) {
        if (!entry.ready && !entry.failed) waits.push(new Promise(function(resolve) { entry.waiters.push(resolve); }));
      });
      return Promise.all(waits);
    },
    // A quarter of the canvas's pixels, at 4 bytes each.
    bitmapBudget: function() {
      var screen = QBC.screenCanvas();
      return screen.width * screen.height;
    },
    // Drops bitmaps that no frame but this one drew, least recently drawn first, until
    // `bytes` more fit the budget; false when they cannot.
    makeRoom: function(bytes) {
      var over = QBC.bitmapBytes + bytes - QBC.bitmapBudget();
      var going = [];
      QBC.bitmaps.forEach(function(canvas, key) {
        if (over > 0 && canvas.qbFrame !== QBC.frame) {
          going.push(key);
          over -= canvas.width * canvas.height * 4;
        }
      });
      if (over > 0) return false;
      going.forEach(function(key) {
        var canvas = QBC.bitmaps.get(key);
        QBC.bitmaps.delete(key);
        QBC.bitmapBytes -= canvas.width * canvas.height * 4;
        QBC.free(canvas);
      });
      return true;
    },
    // The part `part` ([x0, y0, x1, y1] of its pixels) of the picture's bitmap at a raster
    // scale: the one kept, or one made and kept where there is room (`always`: whatever it
    // drops), else one for this frame only (qbOnce). It is cut from the picture drawn
    // whole, so it has the pixels of the whole bitmap.
    bitmap: function(path, entry, w, h, rsx, rsy, part, always) {
      var key = path + '@' + rsx.toFixed(4) + ',' + rsy.toFixed(4) + '#' + part.join(',');
      var found = QBC.bitmaps.get(key);
      if (found) {
        QBC.bitmaps.delete(key);
        found.qbFrame = QBC.frame;
        QBC.bitmaps.set(key, found);
        return found;
      }
      var pw = part[2] - part[0], ph = part[3] - part[1];
      var bytes = pw * ph * 4;
      var kept = QBC.makeRoom(bytes) || always;
      // What is not kept is drawn on the scratch canvases: a canvas made and let go of at
      // every frame is garbage for the collector.
      found = kept ? document.createElement('canvas') : QBC.scratch('part');
      var whole = pw === Math.max(1, Math.ceil(w * rsx)) && ph === Math.max(1, Math.ceil(h * rsy));
      if (whole) {
        QBC.drawWhole(entry, w, h, rsx, rsy, found);
      } else {
        var all = QBC.drawWhole(entry, w, h, rsx, rsy, QBC.scratch('whole'));
        found.width = pw;
        found.height = ph;
        found.getContext('2d').drawImage(all, part[0], part[1], pw, ph, 0, 0, pw, ph);
        QBC.free(all);
      }
      found.qbOnce = !kept;
      if (!kept) return found;
      QBC.bitmapBytes += bytes;
      found.qbFrame = QBC.frame;
      QBC.bitmaps.set(key, found);
      return found;
    },
    // A canvas kept for drawing that lasts a moment, by use; its pixels are let go of after
    // each (QBC.free), the canvas itself stays.
    scratches: {},
    scratch: function(use) {
      return QBC.scratches[use] || (QBC.scratches[use] = document.createElement('canvas'));
    },
    // The part of a picture's bitmap, placed at canvas pixel (x, y), that the painted boxes
    // reach, or null for none.
    paintedPart: function(x, y, width, height) {
      var part = null;
      QBC.boxes.forEach(function(b) {
        var x0 = Math.max(0, b[0] - x), y0 = Math.max(0, b[1] - y);
        var x1 = Math.min(width, b[2] - x), y1 = Math.min(height, b[3] - y);
        if (x0 >= x1 || y0 >= y1) return;
        part = part ? [Math.min(part[0], x0), Math.min(part[1], y0), Math.max(part[2], x1), Math.max(part[3], y1)]
                    : [x0, y0, x1, y1];
      });
      return part;
    },
    // The picture drawn whole at a raster scale on `canvas`, sized to it.
    drawWhole: function(entry, w, h, rsx, rsy, canvas) {
      canvas.width = Math.max(1, Math.ceil(w * rsx));
      canvas.height = Math.max(1, Math.ceil(h * rsy));
      var ctx = canvas.getContext('2d');
      ctx.scale(rsx, rsy);
      QBSvg.draw(ctx, entry.picture, w, h);
      return canvas;
    },
    // Draws the read picture into 0, 0, w, h of the context's space at `alpha`, that space
    // shown at tsx, tsy canvas pixels to its unit. Drawn part by part at a lower alpha, its
    // parts would show through each other: it is then drawn whole at the scale it is shown,
    // and laid on at its alpha.
    drawPicture: function(ctx, entry, w, h, alpha, tsx, tsy) {
      if (alpha >= 1) {
        QBSvg.draw(ctx, entry.picture, w, h);
        return;
      }
      var whole = QBC.drawWhole(entry, w, h, tsx, tsy, QBC.scratch('faded'));
      ctx.save();
      ctx.globalAlpha = alpha;
      ctx.drawImage(whole, 0, 0, whole.width / tsx, whole.height / tsy);
      ctx.restore();
      QBC.free(whole);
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
    // A scratch layer of at least w x h pixels, cleared there; small ones are kept for the
    // next, large ones given back.
    layer: function(w, h) {
      var layer = QBC.pool.pop() || document.createElement('canvas');
      if (layer.width < w || layer.height < h) {
        layer.width = Math.max(layer.width, w);
        layer.height = Math.max(layer.height, h);
      }
      var ctx = layer.getContext('2d');
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, w, h);
      return layer;
    },
    release: function(layer) {
      var screen = QBC.screenCanvas();
      if (QBC.pool.length < 2 && layer.width * layer.height * 4 <= screen.width * screen.height) QBC.pool.push(layer);
      else QBC.free(layer);
    },
    // Ends a layer: its pixels drawn `times` over where it was taken from, as `style` sets
    // the context; the layer goes back to the pool.
    composite: function(style, times) {
      var top = QBC.layers.pop();
      var ctx = top.parent;
      QBC.ctx = ctx;
      QBC.level = top.level;
      QBC.m = QBC.levels[top.level];
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      style(ctx);
      for (var i = 0; i < times; i++) ctx.drawImage(top.layer, 0, 0, top.w, top.h, top.x, top.y, top.w, top.h);
      ctx.restore();
      QBC.release(top.layer);
    },
  },

  qb_canvas_width__deps: ['$QBC'],
  qb_canvas_width: function() { return QBC.screenCanvas().width; },
  qb_canvas_height__deps: ['$QBC'],
  qb_canvas_height: function() { return QBC.screenCanvas().height; },

  qb_frame_begin__deps: ['$QBC'],
  qb_frame_begin: function(target, sx, sy, boxes, count) {
    var canvas;
    if (target === 1) {
      canvas = QBC.shotCanvas || (QBC.shotCanvas = document.createElement('canvas'));
      canvas.width = Math.round(480 * sx);
      canvas.height = Math.round(800 * sy);
    } else {
      canvas = QBC.screenCanvas();
      QBC.frame++;
    }
    QBC.sx = sx;
    QBC.sy = sy;
    QBC.missing = 0;
    QBC.layers = [];
    // Every frame starts opaque: an opaque canvas the browser need not blend with the page.
    // Desynchronised, the browser shows its pixels without a copy for the compositor's
    // frame: a clock tick costs a third of what it did.
    var ctx = canvas.getContext('2d', { alpha: false, desynchronized: true });
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    QBC.clipped = count > 0;
    QBC.boxes = [];
    for (var k = 0; k < count; k++) {
      var at = (boxes >> 2) + 4 * k;
      QBC.boxes.push([HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]]);
    }
    if (!count) QBC.boxes.push([0, 0, canvas.width, canvas.height]);
    if (QBC.clipped) {
      // Painted in part: only the changed boxes, everything else kept as it is.
      ctx.save();
      ctx.beginPath();
      for (var i = 0; i < count; i++) {
        var b = (boxes >> 2) + 4 * i;
        ctx.rect(HEAP32[b], HEAP32[b + 1], HEAP32[b + 2] - HEAP32[b], HEAP32[b + 3] - HEAP32[b + 1]);
      }
      ctx.clip();
      ctx.fill();
    } else {
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    }
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
    QBC.level = -1;
    QBC.m = null;
    QBC.deeper().set([sx, 0, 0, sy, 0, 0]);
    QBC.ctx = ctx;
  },
  qb_frame_end__deps: ['$QBC'],
  qb_frame_end: function() {
    if (QBC.clipped) QBC.ctx.restore();
    QBC.clipped = false;
    return QBC.missing === 0 ? 1 : 0;
  },

  qb_save__deps: ['$QBC'],
  qb_save: function() {
    QBC.ctx.save();
    QBC.deeper();
  },
  qb_restore__deps: ['$QBC'],
  qb_restore: function() {
    QBC.ctx.restore();
    if (QBC.level > 0) QBC.m = QBC.levels[--QBC.level];
  },
  qb_transform__deps: ['$QBC'],
  qb_transform: function(a, b, c, d, e, f) {
    QBC.ctx.transform(a, b, c, d, e, f);
    var m = QBC.m;
    var m0 = m[0], m1 = m[1], m2 = m[2], m3 = m[3];
    m[4] += m0 * e + m2 * f;
    m[5] += m1 * e + m3 * f;
    m[0] = m0 * a + m2 * b;
    m[1] = m1 * a + m3 * b;
    m[2] = m0 * c + m2 * d;
    m[3] = m1 * c + m3 * d;
  },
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
  qb_picture: function(pathPtr, w, h, detail, alpha, placing) {
    var path = UTF8ToString(pathPtr);
    var ctx = QBC.ctx;
    var entry = QBC.image(path);
    if (entry.failed) return;
    if (!entry.ready) {
      entry.wanted = true;
      QBC.missing++;
      return;
    }
    var m = QBC.m;
    if (detail >= 1 && placing !== QBC.PLAIN_CUT) {
      ctx.save();
      // Drawn at the device scale: placed on whole pixels, as a bitmap would be copied.
      if (placing === QBC.PLAIN_WHOLE) ctx.setTransform(m[0], 0, 0, m[3], Math.round(m[4]), Math.round(m[5]));
      QBC.drawPicture(ctx, entry, w, h, alpha, Math.max(Math.hypot(m[0], m[1]), 1e-3),
                      Math.max(Math.hypot(m[2], m[3]), 1e-3));
      ctx.restore();
      return;
    }
    var rsx = QBC.sx * detail, rsy = QBC.sy * detail;
    var width = Math.max(1, Math.ceil(w * rsx)), height = Math.max(1, Math.ceil(h * rsy));
    if (detail < 1) {
      // A coarse bitmap is smooth by its picture's own account: enlarged pixel by pixel.
      var coarse = QBC.bitmap(path, entry, w, h, rsx, rsy, [0, 0, width, height], true);
      ctx.save();
      ctx.globalAlpha = alpha;
      ctx.imageSmoothingEnabled = false;
      ctx.scale(1 / rsx, 1 / rsy);
      ctx.drawImage(coarse, 0, 0, width, height);
      ctx.restore();
      return;
    }
    // Placed on whole canvas pixels; inside a layer, the context's pixels are offset by the
    // layers' corners.
    var x = Math.round(m[4]), y = Math.round(m[5]);
    var ox = 0, oy = 0;
    QBC.layers.forEach(function(l) { ox += l.x; oy += l.y; });
    var part = QBC.paintedPart(x + ox, y + oy, width, height);
    if (!part) return;
    var bitmap = QBC.bitmap(path, entry, w, h, rsx, rsy, part, false);
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(bitmap, x + part[0], y + part[1]);
    ctx.restore();
    if (bitmap.qbOnce) QBC.free(bitmap);
  },

  qb_picture_ready__deps: ['$QBC'],
  qb_picture_ready: function(pathPtr) {
    var entry = QBC.image(UTF8ToString(pathPtr));
    if (entry.failed) return -1;
    if (entry.ready) return 1;
    entry.wanted = true;
    return 0;
  },

  qb_picture_read_ahead__deps: ['$QBC'],
  qb_picture_read_ahead: function(pathPtr, rank) { QBC.readAhead(UTF8ToString(pathPtr), rank); },

  // The pictures the screen shows from now on: count C strings at `paths`.
  qb_screen_pictures__deps: ['$QBC'],
  qb_screen_pictures: function(paths, count) {
    QBC.shownBefore = QBC.shown;
    QBC.shown = new Set();
    for (var i = 0; i < count; i++) QBC.shown.add(UTF8ToString(HEAPU32[(paths >> 2) + i]));
  },

  qb_look_ahead_begin__deps: ['$QBC'],
  qb_look_ahead_begin: function() { QBC.ahead++; },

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

  qb_text_extent__deps: ['$QBC'],
  qb_text_extent: function(textPtr, fontPtr, sizePx, width, out) {
    var ctx = QBC.measureCtx || (QBC.measureCtx = document.createElement('canvas').getContext('2d'));
    ctx.font = UTF8ToString(fontPtr).replace('%PX%', sizePx.toFixed(2));
    var lines = QBC.wrap(ctx, UTF8ToString(textPtr), width);
    var widest = 0;
    lines.forEach(function(line) { widest = Math.max(widest, ctx.measureText(line).width); });
    HEAPF64[out >> 3] = lines.length;
    HEAPF64[(out >> 3) + 1] = widest;
  },

  // A layer for the canvas-pixel box x0, y0 to x1, y1, drawn through the same transform.
  qb_group_begin__deps: ['$QBC'],
  qb_group_begin: function(x0, y0, x1, y1) {
    var parent = QBC.ctx;
    var w = x1 - x0, h = y1 - y0;
    var layer = QBC.layer(w, h);
    var ctx = layer.getContext('2d');
    QBC.layers.push({ layer: layer, parent: parent, x: x0, y: y0, w: w, h: h, level: QBC.level });
    var m = QBC.deeper();
    m[4] -= x0;
    m[5] -= y0;
    ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    QBC.ctx = ctx;
  },
  qb_group_end__deps: ['$QBC'],
  qb_group_end: function(alpha) {
    QBC.composite(function(ctx) { ctx.globalAlpha = alpha; }, 1);
  },
  // The layer's silhouette blurred in the glow colour under it, twice for its strength: the
  // halo.
  qb_glow_end__deps: ['$QBC'],
  qb_glow_end: function(colour, glowAlpha, radius, alpha) {
    QBC.composite(function(ctx) {
      ctx.globalAlpha = alpha;
      ctx.shadowColor = QBC.rgba(colour, Math.min(1, glowAlpha));
      ctx.shadowBlur = radius * Math.max(QBC.sx, QBC.sy);
    }, 2);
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

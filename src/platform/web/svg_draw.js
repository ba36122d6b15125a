// The game's pictures drawn by the canvas itself. The browser's own decoding of an SVG
// keeps a whole document per picture, a quarter to half a MiB that only its collector
// frees; here each picture is read once into a small tree of paths and paints (a few KiB)
// and drawn with the same 2D calls the rest of the frame uses.
//
// What the game's art uses is what is read: rect, circle, ellipse, line, polyline,
// polygon, path, text, g, use, defs, clipPath, linear and radial gradients, and the
// presentation attributes on them. Anything else is skipped with a warning naming it.
//
// Reading leaves little for the collector: every picture is read while the game loads,
// and what a read throws away stays in the page's memory until the collector comes. So
// the text is scanned by hand rather than by patterns (each match an array and strings),
// numbers are read where they stand, a style is copied only where an element changes it,
// and the scratch objects below are reused from one element to the next. Drawing, every
// frame, makes nothing of its own but the one matrix a picture with words asks for.
mergeInto(LibraryManager.library, {
  $QBSvg__postset: 'Module["qbSvg"] = QBSvg;',
  $QBSvg: {
    // Inherited from a parent element, as presentation attributes are.
    INHERITED: ['fill', 'fill-opacity', 'fill-rule', 'stroke', 'stroke-width', 'stroke-opacity', 'stroke-linecap',
                'stroke-linejoin', 'stroke-miterlimit', 'stroke-dasharray', 'stroke-dashoffset', 'font-family',
                'font-size', 'font-weight', 'font-style', 'text-anchor', 'letter-spacing', 'clip-rule'],
    SHAPES: { rect: 1, circle: 1, ellipse: 1, line: 1, polyline: 1, polygon: 1, path: 1 },
    // Read but never drawn themselves.
    QUIET: { defs: 1, linearGradient: 1, radialGradient: 1, stop: 1, clipPath: 1, title: 1, desc: 1, metadata: 1 },
    NO_KIDS: [],  // shared by every element without kids, never added to
    // Powers of ten a double holds exactly: a number of up to 15 digits scaled by one of
    // them is rounded once, as parseFloat rounds it.
    TENS: [1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
           1e19, 1e20, 1e21, 1e22],
    scratch: null,
    covered: null,  // the canvas pixels under the picture being drawn
    read: { value: 0, end: 0 },  // the number nextNumber read last, and where it ends
    values: null,   // the numbers readValues read last, used at once; valueCount of them
    valueCount: 0,
    // The outline outline() read last, used before the next is read.
    shape: { path: null, box: { x: 0, y: 0, w: 0, h: 0 }, boxKnown: true, d: '', fillable: true },
    // Where a path's outline is followed to: its current point, its subpath's start, the
    // last control points of a quadratic and a cubic, and the box taken in so far.
    pen: { cx: 0, cy: 0, sx: 0, sy: 0, qx: 0, qy: 0, kx: 0, ky: 0, x0: 0, y0: 0, x1: 0, y1: 0, any: false },
    solidPaints: null,  // colour -> alpha -> {style, unit}
    fontFamilies: null, // font-family value -> the canvas's list of families
    // A text's stand-in for a shape: no box, so no gradient in parts of one.
    TEXT_SHAPE: { path: null, box: { x: 0, y: 0, w: 0, h: 0 }, boxKnown: true, d: '', fillable: true },
    defaultStyle: null,

    // The names of the tags and attributes read, each read from the text as this one
    // string rather than as a new copy of it; an attribute named otherwise is passed over.
    NAMES: ['svg', 'g', 'a', 'defs', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon', 'path', 'text', 'use',
            'clipPath', 'linearGradient', 'radialGradient', 'stop', 'title', 'desc', 'metadata', 'id', 'x', 'y', 'width',
            'height', 'rx', 'ry', 'cx', 'cy', 'r', 'fx', 'fy', 'x1', 'y1', 'x2', 'y2', 'd', 'points', 'transform',
            'opacity', 'display', 'clip-path', 'href', 'xlink:href', 'offset', 'stop-color', 'stop-opacity',
            'gradientUnits', 'viewBox'],
    namesByStart: null,  // the names by first letter and length
    nameAt: function(text, start, end) {
      if (!QBSvg.namesByStart) {
        QBSvg.namesByStart = {};
        QBSvg.NAMES.concat(QBSvg.INHERITED).forEach(function(name) {
          var key = name.charCodeAt(0) * 64 + name.length;
          (QBSvg.namesByStart[key] = QBSvg.namesByStart[key] || []).push(name);
        });
      }
      var known = end - start < 64 ? QBSvg.namesByStart[text.charCodeAt(start) * 64 + end - start] : undefined;
      if (known) {
        for (var i = 0; i < known.length; i++) {
          if (text.startsWith(known[i], start)) return known[i];
        }
      }
      return null;
    },
    // Short values recur (a colour, a width, '0'): each read again as the string read
    // before it, kept by a hash of its characters. A longer one is not kept, being a slice
    // of the picture's text that would keep the whole text.
    recentValues: null,
    valueAt: function(text, start, end) {
      var n = end - start;
      if (n > 12) return QBSvg.unescape(text.slice(start, end));
      var hash = n;
      for (var i = start; i < end; i++) hash = (hash * 31 + text.charCodeAt(i)) | 0;
      if (!QBSvg.recentValues) QBSvg.recentValues = new Array(1024).fill('');
      var known = QBSvg.recentValues[hash & 1023];
      if (known.length === n && text.startsWith(known, start)) return known;
      var value = QBSvg.unescape(text.slice(start, end));
      if (value.length === n) QBSvg.recentValues[hash & 1023] = value;  // not one with '&' in
      return value;
    },
    element: function(name) {
      return { name: name, attrs: {}, kids: QBSvg.NO_KIDS, text: '' };
    },
    isNameChar: function(c) {
      return (c >= 97 && c <= 122) || (c >= 65 && c <= 90) || (c >= 48 && c <= 58) || c === 95 || c === 46 || c === 45;
    },
    isSpace: function(c) {
      return c === 32 || c === 10 || c === 13 || c === 9;
    },
    // The end of the name starting at i.
    nameEnd: function(text, i) {
      while (i < text.length && QBSvg.isNameChar(text.charCodeAt(i))) i++;
      return i;
    },
    spaceEnd: function(text, i) {
      while (i < text.length && QBSvg.isSpace(text.charCodeAt(i))) i++;
      return i;
    },
    // Where `close` ends after i, or an error naming what is not closed.
    past: function(text, i, close, what) {
      var at = text.indexOf(close, i);
      if (at < 0) throw new Error(what + ' not closed');
      return at + close.length;
    },

    // The element tree of an SVG text: {name, attrs, kids, text}, each element with an id
    // also in `ids`. Only a text element keeps its words.
    parse: function(text, ids) {
      var root = QBSvg.element('');
      var stack = [root];
      var i = 0, n = text.length;
      while (i < n) {
        var top = stack[stack.length - 1];
        var lt = text.indexOf('<', i);
        if (lt < 0) lt = n;
        if (lt > i) {
          if (top.name === 'text') top.text += QBSvg.unescape(text.slice(i, lt));
          i = lt;
          continue;
        }
        var c = text.charCodeAt(i + 1);
        if (c === 33 && text.startsWith('<!--', i)) {
          i = QBSvg.past(text, i + 4, '-->', 'comment');
        } else if (c === 33 && text.startsWith('<![CDATA[', i)) {
          var to = QBSvg.past(text, i + 9, ']]>', 'CDATA');
          if (top.name === 'text') top.text += text.slice(i + 9, to - 3);
          i = to;
        } else if (c === 33) {
          i = QBSvg.past(text, i + 2, '>', '<!');
        } else if (c === 63) {
          i = QBSvg.past(text, i + 2, '?>', '<?');
        } else if (c === 47) {
          var closeEnd = QBSvg.nameEnd(text, i + 2);
          var gt = QBSvg.spaceEnd(text, closeEnd);
          if (closeEnd === i + 2 || text.charCodeAt(gt) !== 62) throw new Error('unreadable tag ' + text.slice(i, i + 40));
          if (stack.length === 1 || top.name.length !== closeEnd - i - 2 || !text.startsWith(top.name, i + 2)) {
            throw new Error('unbalanced </' + text.slice(i + 2, closeEnd) + '>');
          }
          stack.pop();
          i = gt + 1;
        } else {
          i = QBSvg.openTag(text, i, top, stack, ids);
        }
      }
      if (stack.length !== 1) throw new Error('<' + stack[stack.length - 1].name + '> not closed');
      for (var k = 0; k < root.kids.length; k++) {
        if (root.kids[k].name === 'svg') return root.kids[k];
      }
      throw new Error('no <svg> element');
    },
    // Reads the tag starting at i into a kid of `top` (and onto the stack unless it closes
    // itself); where it ends.
    openTag: function(text, i, top, stack, ids) {
      var nameEnd = QBSvg.nameEnd(text, i + 1);
      var first = text.charCodeAt(i + 1);
      if (nameEnd === i + 1 || !((first >= 97 && first <= 122) || (first >= 65 && first <= 90))) {
        throw new Error('unreadable tag ' + text.slice(i, i + 40));
      }
      var el = QBSvg.element(QBSvg.nameAt(text, i + 1, nameEnd) || text.slice(i + 1, nameEnd));
      var at = nameEnd;
      for (;;) {
        var next = QBSvg.spaceEnd(text, at);
        var c = text.charCodeAt(next);
        if (c === 62 || (c === 47 && text.charCodeAt(next + 1) === 62)) {
          at = next + (c === 62 ? 1 : 2);
          if (c === 62) stack.push(el);
          break;
        }
        var keyEnd = QBSvg.nameEnd(text, next);
        var eq = QBSvg.spaceEnd(text, keyEnd);
        var quoteAt = QBSvg.spaceEnd(text, eq + 1);
        var quote = text.charCodeAt(quoteAt);
        if (next === at || keyEnd === next || text.charCodeAt(eq) !== 61 || (quote !== 34 && quote !== 39)) {
          throw new Error('unreadable tag ' + text.slice(i, i + 40));
        }
        var valueEnd = text.indexOf(quote === 34 ? '"' : "'", quoteAt + 1);
        if (valueEnd < 0) throw new Error('unreadable tag ' + text.slice(i, i + 40));
        var key = QBSvg.nameAt(text, next, keyEnd);
        if (key) el.attrs[key] = QBSvg.valueAt(text, quoteAt + 1, valueEnd);
        at = valueEnd + 1;
      }
      if (top.kids === QBSvg.NO_KIDS) top.kids = [];
      top.kids.push(el);
      if (el.attrs.id) ids[el.attrs.id] = el;
      return at;
    },
    unescape: function(s) {
      if (s.indexOf('&') < 0) return s;
      return s.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, function(all, e) {
        if (e.charAt(0) === '#') return String.fromCodePoint(e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
        return { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[e];
      });
    },
    digit: function(s, i, end) {
      if (i >= end) return -1;
      var d = s.charCodeAt(i) - 48;
      return d >= 0 && d <= 9 ? d : -1;
    },
    // Reads the next number in s[i, end) into QBSvg.read: a sign, digits with a point in
    // them or not, and an exponent; anything between numbers is passed over. False where
    // no number is left. (A number returned would be a new object each time.)
    nextNumber: function(s, i, end) {
      var digit = QBSvg.digit;
      for (; i < end; i++) {
        var j = i, c = s.charCodeAt(j);
        if (c === 43 || c === 45) j++;
        var mantissa = 0, digits = 0, fraction = 0, d;
        while ((d = digit(s, j, end)) >= 0) { mantissa = mantissa * 10 + d; digits++; j++; }
        if (j < end && s.charCodeAt(j) === 46) {
          var k = j + 1;
          while ((d = digit(s, k, end)) >= 0) { mantissa = mantissa * 10 + d; digits++; fraction++; k++; }
          if (digits) j = k;
        }
        if (!digits) continue;
        var power = -fraction;
        var e = j < end ? s.charCodeAt(j) : 0;
        if (e === 101 || e === 69) {
          var x = j + 1, sign = 1, exponent = 0, any = false;
          if (x < end && (s.charCodeAt(x) === 43 || s.charCodeAt(x) === 45)) sign = s.charCodeAt(x++) === 45 ? -1 : 1;
          while ((d = digit(s, x, end)) >= 0) { exponent = exponent * 10 + d; any = true; x++; }
          if (any) { j = x; power += sign * exponent; }
        }
        var v;
        if (digits > 15 || power > 22 || power < -22) {
          v = parseFloat(s.slice(i, j));
        } else {
          v = power >= 0 ? mantissa * QBSvg.TENS[power] : mantissa / QBSvg.TENS[-power];
          if (c === 45) v = -v;
        }
        QBSvg.read.value = v;
        QBSvg.read.end = j;
        return true;
      }
      return false;
    },
    // Reads the numbers in s[start, end) into QBSvg.values, kept from one read to the
    // next; how many.
    readValues: function(s, start, end) {
      if (!QBSvg.values) QBSvg.values = new Float64Array(64);
      var n = 0;
      for (var i = start; QBSvg.nextNumber(s, i, end); i = QBSvg.read.end) {
        if (n === QBSvg.values.length) {
          var more = new Float64Array(2 * n);
          more.set(QBSvg.values);
          QBSvg.values = more;
        }
        QBSvg.values[n++] = QBSvg.read.value;
      }
      QBSvg.valueCount = n;
      return n;
    },
    // The i-th number readValues read last; NaN past them.
    value: function(i) {
      return i < QBSvg.valueCount ? QBSvg.values[i] : NaN;
    },
    numbers: function(s) {
      var n = s ? QBSvg.readValues(s, 0, s.length) : 0, out = [];
      for (var i = 0; i < n; i++) out.push(QBSvg.values[i]);
      return out;
    },
    // A length in user units; `whole` is what a percentage is of.
    length: function(s, fallback, whole) {
      if (s === undefined || s === '') return fallback;
      var v = parseFloat(s);
      if (isNaN(v)) return fallback;
      var last = s.length - 1;
      while (last > 0 && QBSvg.isSpace(s.charCodeAt(last))) last--;
      return s.charCodeAt(last) === 37 ? v / 100 * (whole === undefined ? 1 : whole) : v;
    },
    // m = m n, for n given as its six numbers.
    multiply: function(m, a, b, c, d, e, f) {
      var m0 = m[0], m1 = m[1], m2 = m[2], m3 = m[3];
      m[0] = m0 * a + m2 * b;
      m[1] = m1 * a + m3 * b;
      m[2] = m0 * c + m2 * d;
      m[3] = m1 * c + m3 * d;
      m[4] = m0 * e + m2 * f + m[4];
      m[5] = m1 * e + m3 * f + m[5];
    },
    // The transform attribute as one matrix [a b c d e f], or null for none.
    transform: function(s) {
      if (!s) return null;
      var m = [1, 0, 0, 1, 0, 0], mul = QBSvg.multiply, v = QBSvg.value;
      var part = /(matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\)/g;
      var p;
      while ((p = part.exec(s)) !== null) {
        var open = p.index + p[0].indexOf('(');
        var n = QBSvg.readValues(s, open + 1, p.index + p[0].length - 1);
        if (p[1] === 'matrix' && n === 6) mul(m, v(0), v(1), v(2), v(3), v(4), v(5));
        else if (p[1] === 'translate') mul(m, 1, 0, 0, 1, v(0) || 0, v(1) || 0);
        else if (p[1] === 'scale') mul(m, v(0), 0, 0, n > 1 ? v(1) : v(0), 0, 0);
        else if (p[1] === 'rotate') {
          var r = (v(0) || 0) * Math.PI / 180, cx = v(1) || 0, cy = v(2) || 0;
          mul(m, 1, 0, 0, 1, cx, cy);
          mul(m, Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0);
          mul(m, 1, 0, 0, 1, -cx, -cy);
        } else if (p[1] === 'skewX') mul(m, 1, 0, Math.tan(v(0) * Math.PI / 180), 1, 0, 0);
        else if (p[1] === 'skewY') mul(m, 1, Math.tan(v(0) * Math.PI / 180), 0, 1, 0, 0);
      }
      return m;
    },
    hexDigit: function(c) {
      if (c >= 48 && c <= 57) return c - 48;
      if (c >= 97 && c <= 102) return c - 87;
      if (c >= 65 && c <= 70) return c - 55;
      return -1;
    },
    // '#rgb' or '#rrggbb' as 0xrrggbb, or -1.
    hexColour: function(s) {
      if (s.charCodeAt(0) !== 35 || (s.length !== 4 && s.length !== 7)) return -1;
      var rgb = 0;
      for (var i = 1; i < s.length; i++) {
        var d = QBSvg.hexDigit(s.charCodeAt(i));
        if (d < 0) return -1;
        rgb = s.length === 4 ? rgb * 256 + d * 17 : rgb * 16 + d;
      }
      return rgb;
    },
    // '#rgb', '#rrggbb' or a colour word, at `alpha`, as the canvas takes it.
    colour: function(s, alpha) {
      var rgb = QBSvg.hexColour(s);
      if (rgb < 0) {
        // A colour word: the canvas reads it, and tells it back as #rrggbb.
        var ctx = QBSvg.scratchContext();
        ctx.fillStyle = '#000';
        ctx.fillStyle = s;
        var back = ctx.fillStyle;
        if (back.length !== 7 || QBSvg.hexColour(back) < 0) return null;
        rgb = QBSvg.hexColour(back);
      }
      return 'rgba(' + (rgb >> 16) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + Math.max(0, Math.min(1, alpha)) + ')';
    },
    scratchContext: function() {
      if (!QBSvg.scratch) QBSvg.scratch = document.createElement('canvas').getContext('2d');
      return QBSvg.scratch;
    },

    setBox: function(box, x, y, w, h) {
      box.x = x;
      box.y = y;
      box.w = w;
      box.h = h;
    },
    // The outline of a shape element into QBSvg.shape, with its box (for gradients sized
    // to it) and whether it may be filled (a line may not); null for none.
    outline: function(el, view) {
      var a = el.attrs, L = QBSvg.length, shape = QBSvg.shape, box = shape.box, p;
      shape.boxKnown = true;
      shape.fillable = true;
      shape.d = '';
      if (el.name === 'rect') {
        var x = L(a.x, 0, view.w), y = L(a.y, 0, view.h), w = L(a.width, 0, view.w), h = L(a.height, 0, view.h);
        if (!(w > 0 && h > 0)) return null;
        var rx = L(a.rx, undefined, view.w), ry = L(a.ry, undefined, view.h);
        if (rx === undefined) rx = ry === undefined ? 0 : ry;
        if (ry === undefined) ry = rx;
        rx = Math.min(Math.max(rx, 0), w / 2);
        ry = Math.min(Math.max(ry, 0), h / 2);
        p = new Path2D();
        if (rx > 0 && ry > 0) {
          p.moveTo(x + rx, y);
          p.lineTo(x + w - rx, y);
          p.ellipse(x + w - rx, y + ry, rx, ry, 0, -Math.PI / 2, 0);
          p.lineTo(x + w, y + h - ry);
          p.ellipse(x + w - rx, y + h - ry, rx, ry, 0, 0, Math.PI / 2);
          p.lineTo(x + rx, y + h);
          p.ellipse(x + rx, y + h - ry, rx, ry, 0, Math.PI / 2, Math.PI);
          p.lineTo(x, y + ry);
          p.ellipse(x + rx, y + ry, rx, ry, 0, Math.PI, 1.5 * Math.PI);
          p.closePath();
        } else {
          p.rect(x, y, w, h);
        }
        QBSvg.setBox(box, x, y, w, h);
      } else if (el.name === 'circle' || el.name === 'ellipse') {
        var cx = L(a.cx, 0, view.w), cy = L(a.cy, 0, view.h);
        var erx = el.name === 'circle' ? L(a.r, 0, view.d) : L(a.rx, 0, view.w);
        var ery = el.name === 'circle' ? erx : L(a.ry, 0, view.h);
        if (!(erx > 0 && ery > 0)) return null;
        p = new Path2D();
        p.ellipse(cx, cy, erx, ery, 0, 0, 2 * Math.PI);
        p.closePath();
        QBSvg.setBox(box, cx - erx, cy - ery, 2 * erx, 2 * ery);
      } else if (el.name === 'line') {
        var x1 = L(a.x1, 0, view.w), y1 = L(a.y1, 0, view.h), x2 = L(a.x2, 0, view.w), y2 = L(a.y2, 0, view.h);
        p = new Path2D();
        p.moveTo(x1, y1);
        p.lineTo(x2, y2);
        QBSvg.setBox(box, Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1), Math.abs(y2 - y1));
        shape.fillable = false;
      } else if (el.name === 'polyline' || el.name === 'polygon') {
        var points = a.points || '';
        var count = QBSvg.readValues(points, 0, points.length), n = QBSvg.values;
        if (count < 4) return null;
        var pen = QBSvg.pen;
        pen.any = false;
        p = new Path2D();
        for (var i = 0; i + 1 < count; i += 2) {
          if (i === 0) p.moveTo(n[i], n[i + 1]);
          else p.lineTo(n[i], n[i + 1]);
          QBSvg.take(pen, n[i], n[i + 1]);
        }
        if (el.name === 'polygon') p.closePath();
        QBSvg.penBox(pen, box);
      } else {
        if (!a.d) return null;
        p = new Path2D(a.d);
        shape.boxKnown = false;
        shape.d = a.d;
      }
      shape.path = p;
      return shape;
    },
    // The shape's box; a path's is worked out only when a paint is sized to it.
    boxOf: function(shape) {
      if (!shape.boxKnown) {
        QBSvg.pathBox(shape.d, shape.box);
        shape.boxKnown = true;
      }
      return shape.box;
    },
    // The pen's box widened to take in x, y.
    take: function(pen, x, y) {
      if (!pen.any) {
        pen.x0 = pen.x1 = x;
        pen.y0 = pen.y1 = y;
        pen.any = true;
        return;
      }
      pen.x0 = Math.min(pen.x0, x);
      pen.x1 = Math.max(pen.x1, x);
      pen.y0 = Math.min(pen.y0, y);
      pen.y1 = Math.max(pen.y1, y);
    },
    penBox: function(pen, box) {
      if (pen.any) QBSvg.setBox(box, pen.x0, pen.y0, pen.x1 - pen.x0, pen.y1 - pen.y0);
      else QBSvg.setBox(box, 0, 0, 0, 0);
    },
    CURVE_STEPS: 24,
    cubic: function(pen, x1, y1, x2, y2, x, y) {
      for (var i = 1; i <= QBSvg.CURVE_STEPS; i++) {
        var t = i / QBSvg.CURVE_STEPS, u = 1 - t;
        QBSvg.take(pen, u * u * u * pen.cx + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x,
                   u * u * u * pen.cy + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y);
      }
      pen.kx = x2; pen.ky = y2; pen.cx = x; pen.cy = y;
    },
    quad: function(pen, x1, y1, x, y) {
      for (var i = 1; i <= QBSvg.CURVE_STEPS; i++) {
        var t = i / QBSvg.CURVE_STEPS, u = 1 - t;
        QBSvg.take(pen, u * u * pen.cx + 2 * u * t * x1 + t * t * x, u * u * pen.cy + 2 * u * t * y1 + t * t * y);
      }
      pen.qx = x1; pen.qy = y1; pen.cx = x; pen.cy = y;
    },
    arc: function(pen, rx, ry, angle, large, sweep, x, y) {
      // The endpoint form turned to centre and angles (as the SVG notes give it).
      rx = Math.abs(rx); ry = Math.abs(ry);
      if (!rx || !ry) { QBSvg.take(pen, x, y); pen.cx = x; pen.cy = y; return; }
      var phi = angle * Math.PI / 180, cp = Math.cos(phi), sp = Math.sin(phi);
      var dx = (pen.cx - x) / 2, dy = (pen.cy - y) / 2;
      var x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
      var grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
      if (grow > 1) { rx *= Math.sqrt(grow); ry *= Math.sqrt(grow); }
      var num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
      var k = Math.sqrt(Math.max(0, num / (rx * rx * y1 * y1 + ry * ry * x1 * x1))) * (large === sweep ? -1 : 1);
      var ccx = k * rx * y1 / ry, ccy = -k * ry * x1 / rx;
      var ox = cp * ccx - sp * ccy + (pen.cx + x) / 2, oy = sp * ccx + cp * ccy + (pen.cy + y) / 2;
      var t0 = Math.atan2((y1 - ccy) / ry, (x1 - ccx) / rx);
      var t1 = Math.atan2((-y1 - ccy) / ry, (-x1 - ccx) / rx);
      var dt = t1 - t0;
      if (sweep && dt < 0) dt += 2 * Math.PI;
      if (!sweep && dt > 0) dt -= 2 * Math.PI;
      for (var i = 1; i <= QBSvg.CURVE_STEPS; i++) {
        var t = t0 + dt * i / QBSvg.CURVE_STEPS;
        QBSvg.take(pen, ox + rx * Math.cos(t) * cp - ry * Math.sin(t) * sp, oy + rx * Math.cos(t) * sp + ry * Math.sin(t) * cp);
      }
      pen.cx = x; pen.cy = y;
    },
    PATH_COMMANDS: { M: 1, m: 1, L: 1, l: 1, H: 1, h: 1, V: 1, v: 1, C: 1, c: 1, S: 1, s: 1, Q: 1, q: 1, T: 1, t: 1,
                     A: 1, a: 1, Z: 1, z: 1 },
    // The first path command letter in d at i or after, or the end of d.
    commandAt: function(d, i) {
      while (i < d.length && !QBSvg.PATH_COMMANDS[d[i]]) i++;
      return i;
    },
    // The box of path data into `box`, its curves followed closely enough for a gradient's extent.
    pathBox: function(d, box) {
      var pen = QBSvg.pen, v = QBSvg.value;
      pen.cx = pen.cy = pen.sx = pen.sy = pen.qx = pen.qy = pen.kx = pen.ky = 0;
      pen.any = false;
      var M = 77, L = 76, H = 72, V = 86, C = 67, S = 83, Q = 81, T = 84, A = 65, Z = 90;
      var last = 0;
      for (var at = QBSvg.commandAt(d, 0); at < d.length;) {
        var next = QBSvg.commandAt(d, at + 1);
        var letter = d.charCodeAt(at), command = letter & ~32, rel = letter !== command;
        var count = QBSvg.readValues(d, at + 1, next);
        at = next;
        if (command === Z) { pen.cx = pen.sx; pen.cy = pen.sy; last = command; continue; }
        var i = 0;
        do {
          var ox = rel ? pen.cx : 0, oy = rel ? pen.cy : 0;
          if (command === M || command === L || command === T) {
            var x = v(i) + ox, y = v(i + 1) + oy;
            if (command === T) {
              var smoothQ = last === Q || last === T;
              QBSvg.quad(pen, smoothQ ? 2 * pen.cx - pen.qx : pen.cx, smoothQ ? 2 * pen.cy - pen.qy : pen.cy, x, y);
            } else {
              pen.cx = x; pen.cy = y;
              QBSvg.take(pen, x, y);
              if (command === M && i === 0) { pen.sx = x; pen.sy = y; }
            }
            i += 2;
          } else if (command === H) { pen.cx = v(i) + ox; QBSvg.take(pen, pen.cx, pen.cy); i += 1; }
          else if (command === V) { pen.cy = v(i) + oy; QBSvg.take(pen, pen.cx, pen.cy); i += 1; }
          else if (command === C) {
            QBSvg.cubic(pen, v(i) + ox, v(i + 1) + oy, v(i + 2) + ox, v(i + 3) + oy, v(i + 4) + ox, v(i + 5) + oy);
            i += 6;
          } else if (command === S) {
            var smoothC = last === C || last === S;
            QBSvg.cubic(pen, smoothC ? 2 * pen.cx - pen.kx : pen.cx, smoothC ? 2 * pen.cy - pen.ky : pen.cy,
                        v(i) + ox, v(i + 1) + oy, v(i + 2) + ox, v(i + 3) + oy);
            i += 4;
          } else if (command === Q) { QBSvg.quad(pen, v(i) + ox, v(i + 1) + oy, v(i + 2) + ox, v(i + 3) + oy); i += 4; }
          else if (command === A) { QBSvg.arc(pen, v(i), v(i + 1), v(i + 2), v(i + 3), v(i + 4), v(i + 5) + ox, v(i + 6) + oy); i += 7; }
          last = command;
          if (command === M) command = L;
        } while (i < count);
      }
      QBSvg.penBox(pen, box);
    },

    // The href of a use or gradient element without its '#'.
    refOf: function(attrs) {
      var href = attrs.href || attrs['xlink:href'] || '';
      return href.charCodeAt(0) === 35 ? href.slice(1) : href;
    },
    // The id in 'url(#id)', or null.
    urlId: function(value) {
      if (!value.startsWith('url(')) return null;
      var i = QBSvg.spaceEnd(value, 4);
      if (value.charCodeAt(i) !== 35) return null;
      var j = i + 1;
      while (j < value.length && value.charCodeAt(j) !== 41 && !QBSvg.isSpace(value.charCodeAt(j))) j++;
      if (j === i + 1 || value.charCodeAt(QBSvg.spaceEnd(value, j)) !== 41) return null;
      return value.slice(i + 1, j);
    },
    hasStops: function(el) {
      for (var i = 0; i < el.kids.length; i++) {
        if (el.kids[i].name === 'stop') return true;
      }
      return false;
    },
    // A gradient element's paint for `shape`: {style, unit} where unit is the box's matrix
    // when the gradient is given in parts of the box; null draws nothing.
    gradient: function(el, shape, alpha, c) {
      var onBox = el.attrs.gradientUnits !== 'userSpaceOnUse';
      var box = onBox ? QBSvg.boxOf(shape) : null;
      if (onBox && !(box.w > 0 && box.h > 0)) return null;
      var style = QBSvg.gradientStyle(el, alpha, c);
      if (!style) return null;
      return { style: style, unit: onBox ? [box.w, 0, 0, box.h, box.x, box.y] : null };
    },
    // The canvas's gradient for a gradient element at `alpha`, or null for one without
    // stops; made once a picture, as one gradient paints many shapes.
    gradientStyle: function(el, alpha, c) {
      var known = c.gradients.get(el);
      if (known && known.alpha === alpha) return known.style;
      // Stops may come from a gradient it refers to.
      var source = el;
      for (var hops = 0; !QBSvg.hasStops(source) && hops < 8; hops++) {
        var ref = c.ids[QBSvg.refOf(source.attrs)];
        if (!ref) break;
        source = ref;
      }
      var style = null;
      if (QBSvg.hasStops(source)) {
        var a = el.attrs, L = QBSvg.length, onBox = a.gradientUnits !== 'userSpaceOnUse';
        var ctx = QBSvg.scratchContext();
        if (el.name === 'linearGradient') {
          style = ctx.createLinearGradient(L(a.x1, 0), L(a.y1, 0), L(a.x2, onBox ? 1 : 0, onBox ? 1 : undefined), L(a.y2, 0));
        } else {
          var cx = L(a.cx, 0.5), cy = L(a.cy, 0.5), r = L(a.r, 0.5);
          style = ctx.createRadialGradient(L(a.fx, cx), L(a.fy, cy), 0, cx, cy, r);
        }
        var at = 0;
        for (var i = 0; i < source.kids.length; i++) {
          var s = source.kids[i];
          if (s.name !== 'stop') continue;
          at = Math.max(at, Math.min(1, Math.max(0, L(s.attrs.offset, 0, 1))));
          var opacity = L(s.attrs['stop-opacity'], 1);
          var colour = QBSvg.solidPaint(s.attrs['stop-color'] || '#000000', opacity * alpha);
          style.addColorStop(at, colour ? colour.style : 'rgba(0,0,0,0)');
        }
      }
      c.gradients.set(el, { alpha: alpha, style: style });
      return style;
    },
    // A fill or stroke paint: {style} for a colour, {style, unit} for a gradient, or null.
    paint: function(value, alpha, shape, c) {
      if (!value || value === 'none' || alpha <= 0) return null;
      var id = QBSvg.urlId(value);
      if (id !== null) {
        var el = c.ids[id];
        if (!el || (el.name !== 'linearGradient' && el.name !== 'radialGradient')) return null;
        return QBSvg.gradient(el, shape, alpha, c);
      }
      return QBSvg.solidPaint(value, alpha);
    },
    // A colour's paint, made once for every picture: the same few colours recur all over.
    solidPaint: function(value, alpha) {
      if (!QBSvg.solidPaints) QBSvg.solidPaints = new Map();
      var byAlpha = QBSvg.solidPaints.get(value);
      if (!byAlpha) {
        byAlpha = new Map();
        QBSvg.solidPaints.set(value, byAlpha);
      }
      var paint = byAlpha.get(alpha);
      if (paint === undefined) {
        var colour = QBSvg.colour(value.trim(), alpha);
        paint = colour ? { style: colour, unit: null } : null;
        byAlpha.set(alpha, paint);
      }
      return paint;
    },

    // The picture: its size and a list of drawing steps, and the fonts its texts need.
    compile: function(text) {
      var ids = {};
      var svg = QBSvg.parse(text, ids);
      var vb = QBSvg.numbers(svg.attrs.viewBox);
      var width = QBSvg.length(svg.attrs.width, vb.length === 4 ? vb[2] : 0);
      var height = QBSvg.length(svg.attrs.height, vb.length === 4 ? vb[3] : 0);
      if (!(width > 0 && height > 0)) throw new Error('no size');
      var root = [1, 0, 0, 1, 0, 0];
      if (vb.length === 4 && vb[2] > 0 && vb[3] > 0) {
        // preserveAspectRatio's default: the view box fitted whole and centred.
        var s = Math.min(width / vb[2], height / vb[3]);
        root = [s, 0, 0, s, (width - vb[2] * s) / 2 - vb[0] * s, (height - vb[3] * s) / 2 - vb[1] * s];
      }
      var view = vb.length === 4 ? { w: vb[2], h: vb[3] } : { w: width, h: height };
      view.d = Math.sqrt((view.w * view.w + view.h * view.h) / 2);
      // `scale`: how much finer than the picture's own units its steps are drawn, for texts.
      var picture = { width: width, height: height, root: root, scale: QBSvg.scaleOf(root), steps: [], fonts: [],
                      unknown: [], texts: false, layered: false };
      var c = { picture: picture, ids: ids, view: view, gradients: new Map() };
      for (var i = 0; i < svg.kids.length; i++) {
        QBSvg.compileElement(svg.kids[i], QBSvg.initialStyle(), 1, c, picture.steps, 0);
      }
      return picture;
    },
    // The factor a matrix scales areas' sides by.
    scaleOf: function(m) {
      return Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
    },
    // The presentation attributes in force: copied only where an element sets its own, so
    // that most elements share their parent's.
    Style: function(parent) {
      QBSvg.copyStyle(parent, this);
    },
    copyStyle: function(from, to) {
      var names = QBSvg.INHERITED;
      for (var i = 0; i < names.length; i++) to[names[i]] = from ? from[names[i]] : undefined;
      return to;
    },
    initialStyle: function() {
      if (!QBSvg.defaultStyle) {
        var style = new QBSvg.Style(null);
        style.fill = '#000000';
        style['stroke-width'] = '1';
        style['font-family'] = 'sans-serif';
        style['font-size'] = '16';
        QBSvg.defaultStyle = style;
      }
      return QBSvg.defaultStyle;
    },
    // The element's style. A shape's or a text's is read at once into its step and never
    // again, so it is the one reused leafStyle.
    inherit: function(el, parent) {
      var style = parent, names = QBSvg.INHERITED, a = el.attrs;
      for (var i = 0; i < names.length; i++) {
        var v = a[names[i]];
        if (v === undefined || v === 'inherit') continue;
        if (style === parent) style = QBSvg.styleFrom(parent, QBSvg.SHAPES[el.name] || el.name === 'text');
        style[names[i]] = v;
      }
      return style;
    },
    leafStyle: null,
    styleFrom: function(parent, leaf) {
      if (!leaf) return new QBSvg.Style(parent);
      if (!QBSvg.leafStyle) QBSvg.leafStyle = new QBSvg.Style(null);
      return QBSvg.copyStyle(parent, QBSvg.leafStyle);
    },
    clipOf: function(el, c) {
      var value = el.attrs['clip-path'];
      var id = value ? QBSvg.urlId(value) : null;
      var clip = id === null ? null : c.ids[id];
      if (!clip || clip.name !== 'clipPath') return null;
      var path = new Path2D(), rule = 'nonzero';
      for (var i = 0; i < clip.kids.length; i++) {
        var k = clip.kids[i];
        if (!QBSvg.SHAPES[k.name]) continue;
        var shape = QBSvg.outline(k, c.view);
        if (!shape) continue;
        var m = QBSvg.transform(k.attrs.transform);
        path.addPath(shape.path, m ? new DOMMatrix(m) : undefined);
        if ((k.attrs['clip-rule'] || clip.attrs['clip-rule']) === 'evenodd') rule = 'evenodd';
      }
      return { path: path, rule: rule };
    },
    // The element's steps onto `steps`, at `opacity` from its parents.
    compileElement: function(el, parentStyle, opacity, c, steps, depth) {
      if (QBSvg.QUIET[el.name]) return;
      var style = QBSvg.inherit(el, parentStyle);
      var alone = QBSvg.length(el.attrs.opacity, 1);
      if (opacity * alone <= 0 || el.attrs.display === 'none' || depth > 32) return;
      var transform = QBSvg.transform(el.attrs.transform);
      var clip = QBSvg.clipOf(el, c);
      if (!transform && !clip && alone === 1) {
        QBSvg.compileContent(el, style, opacity, c, steps, depth);
        return;
      }
      var kids = [];
      if (!QBSvg.compileContent(el, style, opacity * alone, c, kids, depth)) return;
      var layer;
      if (alone < 1 && QBSvg.paints(kids) > 1) {
        // One opacity over paints that overlap is the group's, laid on as one layer: each
        // paint faded on its own would show the ones under it through.
        kids = [];
        QBSvg.compileContent(el, style, opacity, c, kids, depth);
        layer = alone;
        c.picture.layered = true;
      }
      if (!transform && !clip && layer === undefined) {
        for (var i = 0; i < kids.length; i++) steps.push(kids[i]);
      } else if (kids.length) {
        steps.push(QBSvg.group(transform, clip, layer, kids));
      }
    },
    group: function(transform, clip, layer, steps) {
      return { transform: transform, scale: transform ? QBSvg.scaleOf(transform) : 1, clip: clip, layer: layer, steps: steps };
    },
    // The steps of an element's content at `own` opacity onto `steps`; false for an
    // element not read.
    compileContent: function(el, style, own, c, steps, depth) {
      if (el.name === 'g' || el.name === 'svg' || el.name === 'a') {
        for (var i = 0; i < el.kids.length; i++) QBSvg.compileElement(el.kids[i], style, own, c, steps, depth + 1);
      } else if (el.name === 'use') {
        var ref = c.ids[QBSvg.refOf(el.attrs)];
        if (ref) {
          var x = QBSvg.length(el.attrs.x, 0), y = QBSvg.length(el.attrs.y, 0);
          if (x || y) {
            var moved = [];
            QBSvg.compileElement(ref, style, own, c, moved, depth + 1);
            steps.push(QBSvg.group([1, 0, 0, 1, x, y], null, undefined, moved));
          } else {
            QBSvg.compileElement(ref, style, own, c, steps, depth + 1);
          }
        }
      } else if (QBSvg.SHAPES[el.name]) {
        var shape = QBSvg.outline(el, c.view);
        if (shape) steps.push(QBSvg.shapeStep(shape, style, own, c));
      } else if (el.name === 'text') {
        var words = el.text.replace(/[\n\r\t]/g, ' ').replace(/ +/g, ' ').trim();
        if (words) steps.push(QBSvg.textStep(el, words, style, own, c));
      } else {
        if (c.picture.unknown.indexOf(el.name) < 0) c.picture.unknown.push(el.name);
        return false;
      }
      return true;
    },
    // How many fills and strokes the steps lay on.
    paints: function(steps) {
      var n = 0;
      for (var i = 0; i < steps.length; i++) {
        var s = steps[i];
        n += s.steps ? QBSvg.paints(s.steps) : !!s.fill + !!s.stroke;
      }
      return n;
    },
    NO_DASH: [],
    strokeOf: function(style, opacity, shape, c) {
      var width = QBSvg.length(style['stroke-width'], 1);
      if (!(width > 0)) return null;
      var paint = QBSvg.paint(style.stroke, opacity * QBSvg.length(style['stroke-opacity'], 1), shape, c);
      if (!paint) return null;
      var dash = QBSvg.NO_DASH, pattern = style['stroke-dasharray'];
      if (pattern && pattern !== 'none') {
        dash = QBSvg.numbers(pattern);
        if (dash.some(function(d) { return d < 0; }) || !dash.some(function(d) { return d > 0; })) dash = QBSvg.NO_DASH;
      }
      return { style: paint.style, unit: paint.unit, width: width, cap: style['stroke-linecap'] || 'butt',
               join: style['stroke-linejoin'] || 'miter', miter: QBSvg.length(style['stroke-miterlimit'], 4),
               dash: dash, offset: QBSvg.length(style['stroke-dashoffset'], 0), drawnScale: 1, drawnDash: dash };
    },
    shapeStep: function(shape, style, opacity, c) {
      var fill = shape.fillable ? QBSvg.paint(style.fill, opacity * QBSvg.length(style['fill-opacity'], 1), shape, c) : null;
      if (fill && fill.unit) {
        // Drawn in the box's own units, where the gradient is given.
        var u = fill.unit;
        fill.path = new Path2D();
        fill.path.addPath(shape.path, new DOMMatrix([1 / u[0], 0, 0, 1 / u[3], -u[4] / u[0], -u[5] / u[3]]));
      }
      var stroke = QBSvg.strokeOf(style, opacity, shape, c);
      if (stroke && stroke.unit) stroke = null;  // a gradient along a stroke: not in the art
      return { path: shape.path, rule: style['fill-rule'] === 'evenodd' ? 'evenodd' : 'nonzero', fill: fill, stroke: stroke };
    },
    // The canvas's list of families for a font-family value, made once for all pictures.
    familiesOf: function(value) {
      if (!QBSvg.fontFamilies) QBSvg.fontFamilies = new Map();
      var known = QBSvg.fontFamilies.get(value);
      if (known !== undefined) return known;
      var families = value.split(',').map(function(f) {
        f = f.trim().replace(/^['"]|['"]$/g, '');
        return /^(serif|sans-serif|monospace|cursive|fantasy|system-ui)$/.test(f) ? f : "'" + f + "'";
      });
      var generic = /mono/i.test(value) ? 'monospace' : 'sans-serif';
      if (families.indexOf(generic) < 0) families.push(generic);
      known = families.join(', ');
      QBSvg.fontFamilies.set(value, known);
      return known;
    },
    firstNumber: function(s) {
      return s && QBSvg.nextNumber(s, 0, s.length) ? QBSvg.read.value : NaN;
    },
    textStep: function(el, words, style, opacity, c) {
      var a = el.attrs;
      var weight = style['font-weight'] || 'normal';
      var families = QBSvg.familiesOf(style['font-family'] || 'sans-serif');
      var size = QBSvg.length(style['font-size'], 16);
      var face = (style['font-style'] === 'italic' || style['font-style'] === 'oblique' ? 'italic ' : '') +
                 (weight === 'bold' || parseInt(weight, 10) >= 600 ? 'bold ' : '');
      var font = face + size + 'px ' + families;
      if (c.picture.fonts.indexOf(font) < 0) c.picture.fonts.push(font);
      c.picture.texts = true;
      var fill = QBSvg.paint(style.fill, opacity * QBSvg.length(style['fill-opacity'], 1), QBSvg.TEXT_SHAPE, c);
      if (fill && fill.unit) fill = null;
      var stroke = QBSvg.strokeOf(style, opacity, QBSvg.TEXT_SHAPE, c);
      var anchor = style['text-anchor'];
      // The font and letter spacing as last drawn, at drawnScale.
      return {
        text: words, face: face, size: size, families: families,
        x: QBSvg.firstNumber(a.x) || 0, y: QBSvg.firstNumber(a.y) || 0,
        align: anchor === 'middle' ? 'center' : anchor === 'end' ? 'right' : 'left',
        spacing: QBSvg.length(style['letter-spacing'], 0), fill: fill, stroke: stroke,
        drawnScale: 0, drawnFont: '', drawnSpacing: '',
      };
    },

    // Draws the picture into the box 0, 0, w, h of the context's current space.
    draw: function(ctx, picture, w, h) {
      ctx.save();
      ctx.scale(w / picture.width, h / picture.height);
      // An SVG shows nothing outside its own box.
      ctx.beginPath();
      ctx.rect(0, 0, picture.width, picture.height);
      ctx.clip();
      var scale = 1;
      if (picture.texts || picture.layered) {
        // The one matrix asked of the canvas, as each asked makes one.
        var m = ctx.getTransform();
        if (picture.layered) QBSvg.covered = QBSvg.pixelsCovered(m, ctx.canvas, picture.width, picture.height);
        scale = Math.sqrt(Math.abs(m.a * m.d - m.b * m.c)) * picture.scale;
      }
      var r = picture.root;
      ctx.transform(r[0], r[1], r[2], r[3], r[4], r[5]);
      QBSvg.run(ctx, picture.steps, ctx.globalAlpha, scale);
      ctx.restore();
    },
    // `scale`: how much finer the canvas's pixels are than the steps' units, for texts.
    run: function(ctx, steps, base, scale) {
      for (var i = 0; i < steps.length; i++) {
        var s = steps[i];
        if (s.steps) {
          ctx.save();
          if (s.transform) ctx.transform(s.transform[0], s.transform[1], s.transform[2], s.transform[3], s.transform[4], s.transform[5]);
          if (s.clip) ctx.clip(s.clip.path, s.clip.rule);
          if (s.layer !== undefined) QBSvg.runLayer(ctx, s, base, scale * s.scale);
          else QBSvg.run(ctx, s.steps, base, scale * s.scale);
          ctx.restore();
        } else if (s.text !== undefined) {
          QBSvg.drawText(ctx, s, base, scale);
        } else {
          if (s.fill) {
            if (s.fill.unit) {
              var u = s.fill.unit;
              ctx.save();
              ctx.transform(u[0], u[1], u[2], u[3], u[4], u[5]);
              ctx.fillStyle = s.fill.style;
              ctx.globalAlpha = base;
              ctx.fill(s.fill.path, s.rule);
              ctx.restore();
            } else {
              ctx.fillStyle = s.fill.style;
              ctx.globalAlpha = base;
              ctx.fill(s.path, s.rule);
            }
          }
          if (s.stroke) {
            QBSvg.strokeStyle(ctx, s.stroke, base, 1);
            ctx.stroke(s.path);
          }
        }
      }
    },
    // The canvas's pixels under the box 0, 0, w, h of the space of matrix m.
    pixelsCovered: function(m, canvas, w, h) {
      var x0 = Math.max(0, Math.floor(Math.min(m.e, m.a * w + m.e, m.c * h + m.e, m.a * w + m.c * h + m.e)));
      var y0 = Math.max(0, Math.floor(Math.min(m.f, m.b * w + m.f, m.d * h + m.f, m.b * w + m.d * h + m.f)));
      var x1 = Math.min(canvas.width, Math.ceil(Math.max(m.e, m.a * w + m.e, m.c * h + m.e, m.a * w + m.c * h + m.e)));
      var y1 = Math.min(canvas.height, Math.ceil(Math.max(m.f, m.b * w + m.f, m.d * h + m.f, m.b * w + m.d * h + m.f)));
      return { x: x0, y: y0, w: Math.max(0, x1 - x0), h: Math.max(0, y1 - y0) };
    },
    // A group's steps drawn on a layer of their own, then the layer at the group's opacity.
    // The layer is only the picture's pixels, and lives only while it is drawn.
    runLayer: function(ctx, s, base, scale) {
      var box = QBSvg.covered;
      if (!box.w || !box.h) return;
      var layer = document.createElement('canvas');
      layer.width = box.w;
      layer.height = box.h;
      var lc = layer.getContext('2d');
      var m = ctx.getTransform();
      lc.setTransform(m.a, m.b, m.c, m.d, m.e - box.x, m.f - box.y);
      QBSvg.covered = { x: 0, y: 0, w: box.w, h: box.h };  // for a layer inside this one
      QBSvg.run(lc, s.steps, 1, scale);
      QBSvg.covered = box;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = base * s.layer;
      ctx.drawImage(layer, box.x, box.y);
      layer.width = 0;
    },
    // `scale`: the space drawn in is that many times finer than the stroke's own.
    strokeStyle: function(ctx, stroke, base, scale) {
      if (stroke.drawnScale !== scale) {
        stroke.drawnScale = scale;
        stroke.drawnDash = stroke.dash.map(function(d) { return d * scale; });
      }
      ctx.strokeStyle = stroke.style;
      ctx.globalAlpha = base;
      ctx.lineWidth = stroke.width * scale;
      ctx.lineCap = stroke.cap;
      ctx.lineJoin = stroke.join;
      ctx.miterLimit = stroke.miter;
      ctx.setLineDash(stroke.drawnDash);
      ctx.lineDashOffset = stroke.offset * scale;
    },
    // Laid out at the size it shows at, as the browser lays out an SVG's text: a font's
    // advances at a few user units are not its advances at the pixels they cover.
    drawText: function(ctx, s, base, scale) {
      var k = scale || 1;
      if (s.drawnScale !== k) {
        s.drawnScale = k;
        s.drawnFont = s.face + s.size * k + 'px ' + s.families;
        s.drawnSpacing = s.spacing * k + 'px';
      }
      ctx.save();
      ctx.scale(1 / k, 1 / k);
      ctx.font = s.drawnFont;
      ctx.textAlign = s.align;
      ctx.textBaseline = 'alphabetic';
      if ('letterSpacing' in ctx) ctx.letterSpacing = s.drawnSpacing;
      if (s.fill) {
        ctx.fillStyle = s.fill.style;
        ctx.globalAlpha = base;
        ctx.fillText(s.text, s.x * k, s.y * k);
      }
      if (s.stroke) {
        QBSvg.strokeStyle(ctx, s.stroke, base, k);
        ctx.strokeText(s.text, s.x * k, s.y * k);
      }
      ctx.restore();
    },
  },
});

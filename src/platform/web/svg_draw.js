// The game's pictures drawn by the canvas itself. The browser's own decoding of an SVG
// keeps a whole document per picture, a quarter to half a MiB that only its collector
// frees; here each picture is read once into a small tree of paths and paints (a few KiB)
// and drawn with the same 2D calls the rest of the frame uses.
//
// What the game's art uses is what is read: rect, circle, ellipse, line, polyline,
// polygon, path, text, g, use, defs, clipPath, linear and radial gradients, and the
// presentation attributes on them. Anything else is skipped with a warning naming it.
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
    scratch: null,
    covered: null,  // the canvas pixels under the picture being drawn

    // The element tree of an SVG text: {name, attrs, kids, text}.
    parse: function(text) {
      var token = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!\[CDATA\[([\s\S]*?)\]\]>|<![^>]*>|<(\/?)([A-Za-z][\w:.-]*)((?:\s+[\w:.-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)/g;
      var attribute = /([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;
      var root = { name: '', attrs: {}, kids: [], text: '' };
      var stack = [root];
      var m;
      while ((m = token.exec(text)) !== null) {
        var top = stack[stack.length - 1];
        if (m[3]) {
          if (m[2]) {
            if (stack.length === 1 || top.name !== m[3]) throw new Error('unbalanced </' + m[3] + '>');
            stack.pop();
            continue;
          }
          var el = { name: m[3], attrs: {}, kids: [], text: '' };
          var a;
          attribute.lastIndex = 0;
          while ((a = attribute.exec(m[4])) !== null) el.attrs[a[1]] = QBSvg.unescape(a[2] !== undefined ? a[2] : a[3]);
          top.kids.push(el);
          if (!m[5]) stack.push(el);
        } else if (m[6] !== undefined) {
          top.text += QBSvg.unescape(m[6]);
        } else if (m[1] !== undefined) {
          top.text += m[1];
        } else if (m[0].charAt(0) === '<' && m[0].charAt(1) !== '!' && m[0].charAt(1) !== '?') {
          throw new Error('unreadable tag ' + m[0].slice(0, 40));
        }
      }
      if (stack.length !== 1) throw new Error('<' + stack[stack.length - 1].name + '> not closed');
      var svg = root.kids.filter(function(k) { return k.name === 'svg'; })[0];
      if (!svg) throw new Error('no <svg> element');
      return svg;
    },
    unescape: function(s) {
      if (s.indexOf('&') < 0) return s;
      return s.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, function(all, e) {
        if (e.charAt(0) === '#') return String.fromCodePoint(e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
        return { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[e];
      });
    },
    numbers: function(s) {
      var out = [];
      (s || '').replace(/[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/g, function(n) { out.push(parseFloat(n)); return n; });
      return out;
    },
    // A length in user units; `whole` is what a percentage is of.
    length: function(s, fallback, whole) {
      if (s === undefined || s === '') return fallback;
      var v = parseFloat(s);
      if (isNaN(v)) return fallback;
      return /%\s*$/.test(s) ? v / 100 * (whole === undefined ? 1 : whole) : v;
    },
    // The transform attribute as one matrix [a b c d e f], or null for none.
    transform: function(s) {
      if (!s) return null;
      var m = [1, 0, 0, 1, 0, 0];
      var multiply = function(n) {
        m = [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
             m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]];
      };
      var part = /(matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\)/g;
      var p;
      while ((p = part.exec(s)) !== null) {
        var v = QBSvg.numbers(p[2]);
        if (p[1] === 'matrix' && v.length === 6) multiply(v);
        else if (p[1] === 'translate') multiply([1, 0, 0, 1, v[0] || 0, v[1] || 0]);
        else if (p[1] === 'scale') multiply([v[0], 0, 0, v.length > 1 ? v[1] : v[0], 0, 0]);
        else if (p[1] === 'rotate') {
          var r = (v[0] || 0) * Math.PI / 180, cx = v[1] || 0, cy = v[2] || 0;
          multiply([1, 0, 0, 1, cx, cy]);
          multiply([Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0]);
          multiply([1, 0, 0, 1, -cx, -cy]);
        } else if (p[1] === 'skewX') multiply([1, 0, Math.tan(v[0] * Math.PI / 180), 1, 0, 0]);
        else if (p[1] === 'skewY') multiply([1, Math.tan(v[0] * Math.PI / 180), 0, 1, 0, 0]);
      }
      return m;
    },
    // '#rgb', '#rrggbb' or a colour word, at `alpha`, as the canvas takes it.
    colour: function(s, alpha) {
      var hex = /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/.exec(s);
      var rgb;
      if (hex) {
        var h = hex[1].length === 3 ? hex[1].replace(/./g, '$&$&') : hex[1];
        rgb = [parseInt(h.slice(0, 2), 16), parseInt(h.slice(2, 4), 16), parseInt(h.slice(4, 6), 16)];
      } else {
        // A colour word: the canvas reads it, and tells it back as #rrggbb.
        var ctx = QBSvg.scratchContext();
        ctx.fillStyle = '#000';
        ctx.fillStyle = s;
        var back = /^#([0-9a-f]{6})$/.exec(ctx.fillStyle);
        if (!back) return null;
        return QBSvg.colour(ctx.fillStyle, alpha);
      }
      return 'rgba(' + rgb[0] + ',' + rgb[1] + ',' + rgb[2] + ',' + Math.max(0, Math.min(1, alpha)) + ')';
    },
    scratchContext: function() {
      if (!QBSvg.scratch) QBSvg.scratch = document.createElement('canvas').getContext('2d');
      return QBSvg.scratch;
    },

    // The outline of a shape element, its box {x, y, w, h} (for gradients sized to it),
    // and whether it may be filled (a line may not).
    outline: function(el, view) {
      var a = el.attrs, L = QBSvg.length, p = new Path2D(), box;
      if (el.name === 'rect') {
        var x = L(a.x, 0, view.w), y = L(a.y, 0, view.h), w = L(a.width, 0, view.w), h = L(a.height, 0, view.h);
        if (!(w > 0 && h > 0)) return null;
        var rx = L(a.rx, undefined, view.w), ry = L(a.ry, undefined, view.h);
        if (rx === undefined) rx = ry === undefined ? 0 : ry;
        if (ry === undefined) ry = rx;
        rx = Math.min(Math.max(rx, 0), w / 2);
        ry = Math.min(Math.max(ry, 0), h / 2);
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
        box = { x: x, y: y, w: w, h: h };
      } else if (el.name === 'circle' || el.name === 'ellipse') {
        var cx = L(a.cx, 0, view.w), cy = L(a.cy, 0, view.h);
        var erx = el.name === 'circle' ? L(a.r, 0, view.d) : L(a.rx, 0, view.w);
        var ery = el.name === 'circle' ? erx : L(a.ry, 0, view.h);
        if (!(erx > 0 && ery > 0)) return null;
        p.ellipse(cx, cy, erx, ery, 0, 0, 2 * Math.PI);
        p.closePath();
        box = { x: cx - erx, y: cy - ery, w: 2 * erx, h: 2 * ery };
      } else if (el.name === 'line') {
        var x1 = L(a.x1, 0, view.w), y1 = L(a.y1, 0, view.h), x2 = L(a.x2, 0, view.w), y2 = L(a.y2, 0, view.h);
        p.moveTo(x1, y1);
        p.lineTo(x2, y2);
        return { path: p, box: { x: Math.min(x1, x2), y: Math.min(y1, y2), w: Math.abs(x2 - x1), h: Math.abs(y2 - y1) }, fillable: false };
      } else if (el.name === 'polyline' || el.name === 'polygon') {
        var n = QBSvg.numbers(a.points);
        if (n.length < 4) return null;
        var xs = [], ys = [];
        for (var i = 0; i + 1 < n.length; i += 2) {
          if (i === 0) p.moveTo(n[i], n[i + 1]);
          else p.lineTo(n[i], n[i + 1]);
          xs.push(n[i]);
          ys.push(n[i + 1]);
        }
        if (el.name === 'polygon') p.closePath();
        box = QBSvg.boxOf(xs, ys);
      } else {
        if (!a.d) return null;
        p = new Path2D(a.d);
        box = QBSvg.pathBox(a.d);
      }
      return { path: p, box: box, fillable: true };
    },
    boxOf: function(xs, ys) {
      var x0 = Math.min.apply(null, xs), y0 = Math.min.apply(null, ys);
      return { x: x0, y: y0, w: Math.max.apply(null, xs) - x0, h: Math.max.apply(null, ys) - y0 };
    },
    // The box of path data, its curves followed closely enough for a gradient's extent.
    pathBox: function(d) {
      var xs = [], ys = [];
      var cx = 0, cy = 0, sx = 0, sy = 0, qx = 0, qy = 0, kx = 0, ky = 0, last = '';
      var put = function(x, y) { xs.push(x); ys.push(y); };
      var STEPS = 24;
      var cubic = function(x1, y1, x2, y2, x, y) {
        for (var i = 1; i <= STEPS; i++) {
          var t = i / STEPS, u = 1 - t;
          put(u * u * u * cx + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x,
              u * u * u * cy + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y);
        }
        kx = x2; ky = y2; cx = x; cy = y;
      };
      var quad = function(x1, y1, x, y) {
        for (var i = 1; i <= STEPS; i++) {
          var t = i / STEPS, u = 1 - t;
          put(u * u * cx + 2 * u * t * x1 + t * t * x, u * u * cy + 2 * u * t * y1 + t * t * y);
        }
        qx = x1; qy = y1; cx = x; cy = y;
      };
      var arc = function(rx, ry, angle, large, sweep, x, y) {
        // The endpoint form turned to centre and angles (as the SVG notes give it).
        rx = Math.abs(rx); ry = Math.abs(ry);
        if (!rx || !ry) { put(x, y); cx = x; cy = y; return; }
        var phi = angle * Math.PI / 180, cp = Math.cos(phi), sp = Math.sin(phi);
        var dx = (cx - x) / 2, dy = (cy - y) / 2;
        var x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        var grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        if (grow > 1) { rx *= Math.sqrt(grow); ry *= Math.sqrt(grow); }
        var num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        var k = Math.sqrt(Math.max(0, num / (rx * rx * y1 * y1 + ry * ry * x1 * x1))) * (large === sweep ? -1 : 1);
        var ccx = k * rx * y1 / ry, ccy = -k * ry * x1 / rx;
        var ox = cp * ccx - sp * ccy + (cx + x) / 2, oy = sp * ccx + cp * ccy + (cy + y) / 2;
        var t0 = Math.atan2((y1 - ccy) / ry, (x1 - ccx) / rx);
        var t1 = Math.atan2((-y1 - ccy) / ry, (-x1 - ccx) / rx);
        var dt = t1 - t0;
        if (sweep && dt < 0) dt += 2 * Math.PI;
        if (!sweep && dt > 0) dt -= 2 * Math.PI;
        for (var i = 1; i <= STEPS; i++) {
          var t = t0 + dt * i / STEPS;
          put(ox + rx * Math.cos(t) * cp - ry * Math.sin(t) * sp, oy + rx * Math.cos(t) * sp + ry * Math.sin(t) * cp);
        }
        cx = x; cy = y;
      };
      var parts = /([MmLlHhVvCcSsQqTtAaZz])([^MmLlHhVvCcSsQqTtAaZz]*)/g;
      var p;
      while ((p = parts.exec(d)) !== null) {
        var c = p[1], v = QBSvg.numbers(p[2]), rel = c === c.toLowerCase(), C = c.toUpperCase();
        var i = 0;
        var ox = function() { return rel ? cx : 0; }, oy = function() { return rel ? cy : 0; };
        if (C === 'Z') { cx = sx; cy = sy; last = C; continue; }
        do {
          if (C === 'M' || C === 'L' || C === 'T') {
            var x = v[i] + ox(), y = v[i + 1] + oy();
            if (C === 'T') {
              var rx1 = last === 'Q' || last === 'T' ? 2 * cx - qx : cx, ry1 = last === 'Q' || last === 'T' ? 2 * cy - qy : cy;
              quad(rx1, ry1, x, y);
            } else {
              cx = x; cy = y;
              put(x, y);
              if (C === 'M' && i === 0) { sx = x; sy = y; }
            }
            i += 2;
          } else if (C === 'H') { cx = v[i] + ox(); put(cx, cy); i += 1; }
          else if (C === 'V') { cy = v[i] + oy(); put(cx, cy); i += 1; }
          else if (C === 'C') { cubic(v[i] + ox(), v[i + 1] + oy(), v[i + 2] + ox(), v[i + 3] + oy(), v[i + 4] + ox(), v[i + 5] + oy()); i += 6; }
          else if (C === 'S') {
            var sx1 = last === 'C' || last === 'S' ? 2 * cx - kx : cx, sy1 = last === 'C' || last === 'S' ? 2 * cy - ky : cy;
            cubic(sx1, sy1, v[i] + ox(), v[i + 1] + oy(), v[i + 2] + ox(), v[i + 3] + oy());
            i += 4;
          } else if (C === 'Q') { quad(v[i] + ox(), v[i + 1] + oy(), v[i + 2] + ox(), v[i + 3] + oy()); i += 4; }
          else if (C === 'A') { arc(v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5] + ox(), v[i + 6] + oy()); i += 7; }
          last = C;
          if (C === 'M') C = 'L';
        } while (i < v.length);
      }
      if (!xs.length) return { x: 0, y: 0, w: 0, h: 0 };
      return QBSvg.boxOf(xs, ys);
    },

    // A gradient element's paint for a shape with box `box`: {style, unit} where unit is
    // the box's matrix when the gradient is given in parts of the box; null draws nothing.
    gradient: function(el, box, alpha, ids) {
      var a = el.attrs, onBox = a.gradientUnits !== 'userSpaceOnUse';
      if (onBox && !(box.w > 0 && box.h > 0)) return null;
      var stops = [];
      var source = el;
      // Stops may come from a gradient it refers to.
      for (var hops = 0; !source.kids.some(function(k) { return k.name === 'stop'; }) && hops < 8; hops++) {
        var ref = (source.attrs.href || source.attrs['xlink:href'] || '').replace(/^#/, '');
        if (!ids[ref]) break;
        source = ids[ref];
      }
      var at = 0;
      source.kids.forEach(function(s) {
        if (s.name !== 'stop') return;
        var off = QBSvg.length(s.attrs.offset, 0, 1);
        at = Math.max(at, Math.min(1, Math.max(0, off)));
        var opacity = QBSvg.length(s.attrs['stop-opacity'], 1);
        stops.push([at, QBSvg.colour(s.attrs['stop-color'] || '#000000', opacity * alpha) || 'rgba(0,0,0,0)']);
      });
      if (!stops.length) return null;
      var ctx = QBSvg.scratchContext(), g;
      var L = QBSvg.length;
      if (el.name === 'linearGradient') {
        g = ctx.createLinearGradient(L(a.x1, 0), L(a.y1, 0), L(a.x2, onBox ? 1 : 0, onBox ? 1 : undefined), L(a.y2, 0));
      } else {
        var cx = L(a.cx, 0.5), cy = L(a.cy, 0.5), r = L(a.r, 0.5);
        g = ctx.createRadialGradient(L(a.fx, cx), L(a.fy, cy), 0, cx, cy, r);
      }
      stops.forEach(function(s) { g.addColorStop(s[0], s[1]); });
      return { style: g, unit: onBox ? [box.w, 0, 0, box.h, box.x, box.y] : null };
    },
    // A fill or stroke paint: {style} for a colour, {style, unit} for a gradient, or null.
    paint: function(value, alpha, box, ids) {
      if (!value || value === 'none' || alpha <= 0) return null;
      var url = /^url\(\s*#([^)\s]+)\s*\)/.exec(value);
      if (url) {
        var el = ids[url[1]];
        if (!el || (el.name !== 'linearGradient' && el.name !== 'radialGradient')) return null;
        return QBSvg.gradient(el, box, alpha, ids);
      }
      var colour = QBSvg.colour(value.trim(), alpha);
      return colour ? { style: colour, unit: null } : null;
    },

    // The picture: its size and a list of drawing steps, and the fonts its texts need.
    compile: function(text) {
      var svg = QBSvg.parse(text);
      var ids = {};
      (function collect(el) {
        if (el.attrs.id) ids[el.attrs.id] = el;
        el.kids.forEach(collect);
      })(svg);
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
      var picture = { width: width, height: height, root: root, steps: [], fonts: [], unknown: [] };
      var style = { fill: '#000000', 'stroke-width': '1', 'font-family': 'sans-serif', 'font-size': '16' };
      svg.kids.forEach(function(k) { QBSvg.compileElement(k, style, 1, picture, picture.steps, ids, view, 0); });
      return picture;
    },
    inherit: function(el, parent) {
      var style = Object.assign({}, parent);
      QBSvg.INHERITED.forEach(function(name) {
        var v = el.attrs[name];
        if (v !== undefined && v !== 'inherit') style[name] = v;
      });
      return style;
    },
    clipOf: function(el, ids, view) {
      var url = /^url\(\s*#([^)\s]+)\s*\)/.exec(el.attrs['clip-path'] || '');
      if (!url) return null;
      var clip = ids[url[1]];
      if (!clip || clip.name !== 'clipPath') return null;
      var path = new Path2D(), rule = 'nonzero';
      clip.kids.forEach(function(k) {
        if (!QBSvg.SHAPES[k.name]) return;
        var shape = QBSvg.outline(k, view);
        if (!shape) return;
        var m = QBSvg.transform(k.attrs.transform);
        path.addPath(shape.path, m ? new DOMMatrix(m) : undefined);
        if ((k.attrs['clip-rule'] || clip.attrs['clip-rule']) === 'evenodd') rule = 'evenodd';
      });
      return { path: path, rule: rule };
    },
    compileElement: function(el, parentStyle, opacity, picture, steps, ids, view, depth) {
      if (QBSvg.QUIET[el.name]) return;
      var style = QBSvg.inherit(el, parentStyle);
      var alone = QBSvg.length(el.attrs.opacity, 1);
      if (opacity * alone <= 0 || el.attrs.display === 'none' || depth > 32) return;
      var transform = QBSvg.transform(el.attrs.transform);
      var clip = QBSvg.clipOf(el, ids, view);
      var kids = QBSvg.compileContent(el, style, opacity * alone, picture, ids, view, depth);
      if (!kids) return;
      var layer;
      if (alone < 1 && QBSvg.paints(kids) > 1) {
        // One opacity over paints that overlap is the group's, laid on as one layer: each
        // paint faded on its own would show the ones under it through.
        kids = QBSvg.compileContent(el, style, opacity, picture, ids, view, depth);
        layer = alone;
      }
      if (!transform && !clip && layer === undefined) {
        kids.forEach(function(k) { steps.push(k); });
      } else if (kids.length) {
        steps.push({ transform: transform, clip: clip, layer: layer, steps: kids });
      }
    },
    // The steps of an element's content at `own` opacity, or null for an element not read.
    compileContent: function(el, style, own, picture, ids, view, depth) {
      var kids = [];
      if (el.name === 'g' || el.name === 'svg' || el.name === 'a') {
        el.kids.forEach(function(k) { QBSvg.compileElement(k, style, own, picture, kids, ids, view, depth + 1); });
      } else if (el.name === 'use') {
        var ref = ids[(el.attrs.href || el.attrs['xlink:href'] || '').replace(/^#/, '')];
        if (ref) {
          var at = [1, 0, 0, 1, QBSvg.length(el.attrs.x, 0), QBSvg.length(el.attrs.y, 0)];
          QBSvg.compileElement(ref, style, own, picture, kids, ids, view, depth + 1);
          if (at[4] || at[5]) kids = [{ transform: at, clip: null, steps: kids }];
        }
      } else if (QBSvg.SHAPES[el.name]) {
        var shape = QBSvg.outline(el, view);
        if (shape) kids.push(QBSvg.shapeStep(shape, style, own, ids));
      } else if (el.name === 'text') {
        var words = el.text.replace(/[\n\r\t]/g, ' ').replace(/ +/g, ' ').trim();
        if (words) kids.push(QBSvg.textStep(el, words, style, own, picture, ids, view));
      } else {
        if (picture.unknown.indexOf(el.name) < 0) picture.unknown.push(el.name);
        return null;
      }
      return kids;
    },
    // How many fills and strokes the steps lay on.
    paints: function(steps) {
      return steps.reduce(function(n, s) { return n + (s.steps ? QBSvg.paints(s.steps) : !!s.fill + !!s.stroke); }, 0);
    },
    times: function(m, n) {
      return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
              m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]];
    },
    strokeOf: function(style, opacity, box, ids) {
      var width = QBSvg.length(style['stroke-width'], 1);
      if (!(width > 0)) return null;
      var paint = QBSvg.paint(style.stroke, opacity * QBSvg.length(style['stroke-opacity'], 1), box, ids);
      if (!paint) return null;
      var dash = style['stroke-dasharray'] && style['stroke-dasharray'] !== 'none' ? QBSvg.numbers(style['stroke-dasharray']) : [];
      if (dash.some(function(d) { return d < 0; }) || !dash.some(function(d) { return d > 0; })) dash = [];
      paint.width = width;
      paint.cap = style['stroke-linecap'] || 'butt';
      paint.join = style['stroke-linejoin'] || 'miter';
      paint.miter = QBSvg.length(style['stroke-miterlimit'], 4);
      paint.dash = dash;
      paint.offset = QBSvg.length(style['stroke-dashoffset'], 0);
      return paint;
    },
    shapeStep: function(shape, style, opacity, ids) {
      var fill = shape.fillable ? QBSvg.paint(style.fill, opacity * QBSvg.length(style['fill-opacity'], 1), shape.box, ids) : null;
      if (fill && fill.unit) {
        // Drawn in the box's own units, where the gradient is given.
        var u = fill.unit;
        fill.path = new Path2D();
        fill.path.addPath(shape.path, new DOMMatrix([1 / u[0], 0, 0, 1 / u[3], -u[4] / u[0], -u[5] / u[3]]));
      }
      var stroke = QBSvg.strokeOf(style, opacity, shape.box, ids);
      if (stroke && stroke.unit) stroke = null;  // a gradient along a stroke: not in the art
      return { path: shape.path, rule: style['fill-rule'] === 'evenodd' ? 'evenodd' : 'nonzero', fill: fill, stroke: stroke };
    },
    textStep: function(el, words, style, opacity, picture, ids, view) {
      var a = el.attrs;
      var weight = style['font-weight'] || 'normal';
      var families = (style['font-family'] || 'sans-serif').split(',').map(function(f) {
        f = f.trim().replace(/^['"]|['"]$/g, '');
        return /^(serif|sans-serif|monospace|cursive|fantasy|system-ui)$/.test(f) ? f : "'" + f + "'";
      });
      var generic = /mono/i.test(style['font-family'] || '') ? 'monospace' : 'sans-serif';
      if (families.indexOf(generic) < 0) families.push(generic);
      var size = QBSvg.length(style['font-size'], 16);
      var face = (style['font-style'] === 'italic' || style['font-style'] === 'oblique' ? 'italic ' : '') +
                 (weight === 'bold' || parseInt(weight, 10) >= 600 ? 'bold ' : '');
      var font = face + size + 'px ' + families.join(', ');
      if (picture.fonts.indexOf(font) < 0) picture.fonts.push(font);
      var box = { x: 0, y: 0, w: 0, h: 0 };
      var fill = QBSvg.paint(style.fill, opacity * QBSvg.length(style['fill-opacity'], 1), box, ids);
      if (fill && fill.unit) fill = null;
      var stroke = QBSvg.strokeOf(style, opacity, box, ids);
      var anchor = style['text-anchor'];
      return {
        text: words, face: face, size: size, families: families.join(', '),
        x: QBSvg.numbers(a.x)[0] || 0, y: QBSvg.numbers(a.y)[0] || 0,
        align: anchor === 'middle' ? 'center' : anchor === 'end' ? 'right' : 'left',
        spacing: QBSvg.length(style['letter-spacing'], 0), fill: fill, stroke: stroke,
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
      QBSvg.covered = QBSvg.pixelsCovered(ctx, picture.width, picture.height);
      var r = picture.root;
      ctx.transform(r[0], r[1], r[2], r[3], r[4], r[5]);
      var base = ctx.globalAlpha;
      QBSvg.run(ctx, picture.steps, base);
      ctx.restore();
    },
    run: function(ctx, steps, base) {
      for (var i = 0; i < steps.length; i++) {
        var s = steps[i];
        if (s.steps) {
          ctx.save();
          if (s.transform) ctx.transform(s.transform[0], s.transform[1], s.transform[2], s.transform[3], s.transform[4], s.transform[5]);
          if (s.clip) ctx.clip(s.clip.path, s.clip.rule);
          if (s.layer !== undefined) QBSvg.runLayer(ctx, s, base);
          else QBSvg.run(ctx, s.steps, base);
          ctx.restore();
        } else if (s.text !== undefined) {
          QBSvg.drawText(ctx, s, base);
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
            QBSvg.strokeStyle(ctx, s.stroke, base);
            ctx.stroke(s.path);
          }
        }
      }
    },
    // The canvas's pixels under the box 0, 0, w, h of the context's current space.
    pixelsCovered: function(ctx, w, h) {
      var m = ctx.getTransform();
      var xs = [m.e, m.a * w + m.e, m.c * h + m.e, m.a * w + m.c * h + m.e];
      var ys = [m.f, m.b * w + m.f, m.d * h + m.f, m.b * w + m.d * h + m.f];
      var x0 = Math.max(0, Math.floor(Math.min.apply(null, xs))), y0 = Math.max(0, Math.floor(Math.min.apply(null, ys)));
      var x1 = Math.min(ctx.canvas.width, Math.ceil(Math.max.apply(null, xs)));
      var y1 = Math.min(ctx.canvas.height, Math.ceil(Math.max.apply(null, ys)));
      return { x: x0, y: y0, w: Math.max(0, x1 - x0), h: Math.max(0, y1 - y0) };
    },
    // A group's steps drawn on a layer of their own, then the layer at the group's opacity.
    // The layer is only the picture's pixels, and lives only while it is drawn.
    runLayer: function(ctx, s, base) {
      var box = QBSvg.covered;
      if (!box.w || !box.h) return;
      var layer = document.createElement('canvas');
      layer.width = box.w;
      layer.height = box.h;
      var lc = layer.getContext('2d');
      var m = ctx.getTransform();
      lc.setTransform(m.a, m.b, m.c, m.d, m.e - box.x, m.f - box.y);
      QBSvg.covered = { x: 0, y: 0, w: box.w, h: box.h };  // for a layer inside this one
      QBSvg.run(lc, s.steps, 1);
      QBSvg.covered = box;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = base * s.layer;
      ctx.drawImage(layer, box.x, box.y);
      layer.width = 0;
    },
    // `k`: the space drawn in is k times finer than the stroke's own.
    strokeStyle: function(ctx, stroke, base, k) {
      k = k || 1;
      ctx.strokeStyle = stroke.style;
      ctx.globalAlpha = base;
      ctx.lineWidth = stroke.width * k;
      ctx.lineCap = stroke.cap;
      ctx.lineJoin = stroke.join;
      ctx.miterLimit = stroke.miter;
      ctx.setLineDash(stroke.dash.map(function(d) { return d * k; }));
      ctx.lineDashOffset = stroke.offset * k;
    },
    // Laid out at the size it shows at, as the browser lays out an SVG's text: a font's
    // advances at a few user units are not its advances at the pixels they cover.
    drawText: function(ctx, s, base) {
      var m = ctx.getTransform();
      var k = Math.sqrt(Math.abs(m.a * m.d - m.b * m.c)) || 1;
      ctx.save();
      ctx.scale(1 / k, 1 / k);
      ctx.font = s.face + s.size * k + 'px ' + s.families;
      ctx.textAlign = s.align;
      ctx.textBaseline = 'alphabetic';
      if ('letterSpacing' in ctx) ctx.letterSpacing = s.spacing * k + 'px';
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

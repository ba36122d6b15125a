/*
 * Plain value types for placing and hit-testing on a plane. An Affine from of() takes an object's
 * coordinates to its parent's; then() chains such maps outwards, inverse() leads back and
 * mapRect() carries a Rect across. A Rect without width or height counts as empty and adds nothing
 * to a union or overlap.
 */
#pragma once
#include <cmath>

namespace platform {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  // The right and bottom edges are outside, so rectangles that share an edge never both claim a
  // point.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const double l = std::fmin(x, o.x), t = std::fmin(y, o.y);
    const double r = std::fmax(x + w, o.x + o.w), b = std::fmax(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
  // The area both cover; empty when they do not overlap.
  Rect intersected(const Rect& o) const {
    const double l = std::fmax(x, o.x), t = std::fmax(y, o.y);
    const double r = std::fmin(x + w, o.x + o.w), b = std::fmin(y + h, o.y + o.h);
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves: with sx 2 and 90 degrees, (1, 0) becomes (2, 0), then
  // (0, 2), then (x, y + 2).
  static Affine of(double x, double y, double sx, double sy, double rotationDeg) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Affine then(const Affine& outer) const {  // apply *this, then outer
    return {outer.a * a + outer.c * b,  outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,  outer.b * c + outer.d * d,
            outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine inverse() const {
    const double det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; the all-zero map sends every point to (0, 0)
    // instead of dividing by zero.
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect mapRect(const Rect& r) const {
    // All four corners are needed because rotation can make any of them the extreme: a unit square
    // turned 45 degrees gets a box about 1.41 wide.
    const Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                        apply({r.x + r.w, r.y + r.h})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
      l = std::fmin(l, q.x); t = std::fmin(t, q.y);
      rr = std::fmax(rr, q.x); bb = std::fmax(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace platform

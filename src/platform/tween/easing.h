#pragma once
#include <cmath>

namespace platform {

// Easing curves: plain functions from 0..1 time to 0..1 progress.
using Easing = double (*)(double);

namespace ease {
inline double linear(double t) { return t; }
inline double quadIn(double t) { return t * t; }
inline double quadOut(double t) { return t * (2 - t); }
inline double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
// "Strong" ease-out: fast start, long soft landing.
inline double quintOut(double t) {
  const double u = t - 1;
  return u * u * u * u * u + 1;
}
inline double backOut(double t) {
  const double s = 1.70158, u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}
}  // namespace ease

}  // namespace platform
